#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database::Users {

// One change of the player's dia, as the history call sends it (snake-case keys).
class UserDiaHistory {
public:
    explicit UserDiaHistory(Dravo::Json::JsonNode& node);

    // Signed changes of the paid and the free dia.
    std::int32_t Toll() const { return toll_; }
    std::int32_t Free() const { return free_; }
    std::int32_t DiaHistoryTypeID() const { return diaHistoryTypeID_; }
    // Display text of the kind of change.
    const std::optional<std::string>& DiaHistoryTypeComment() const { return diaHistoryTypeComment_; }
    std::int32_t TargetID() const { return targetID_; }
    // The store transaction id.
    const std::optional<std::string>& Transaction() const { return transaction_; }
    lang::DateTime DateTime() const { return dateTime_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t toll_ = 0;
    std::int32_t free_ = 0;
    std::int32_t diaHistoryTypeID_ = 0;
    std::optional<std::string> diaHistoryTypeComment_;
    std::int32_t targetID_ = 0;
    std::optional<std::string> transaction_;
    lang::DateTime dateTime_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
