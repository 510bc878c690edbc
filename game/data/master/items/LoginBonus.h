#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterText.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database {

// One login bonus campaign (table key "LoginBonus").
class LoginBonus {
public:
    explicit LoginBonus(Dravo::Json::JsonNode& node);
    // As above, the texts kept in `texts` until first read: the row (not a copy) lives no longer
    // than the store.
    LoginBonus(Dravo::Json::JsonNode& node, MasterTextStore* texts);

    std::int32_t ID() const { return id_; }
    const std::optional<std::string>& Title() const { return title_.Get(); }
    std::int32_t LoginBonusTypeID() const { return loginBonusTypeID_; }
    lang::DateTime StartDays() const { return startDays_; }
    lang::DateTime EndDays() const { return endDays_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    MasterText title_;
    std::int32_t loginBonusTypeID_ = 0;
    lang::DateTime startDays_;
    lang::DateTime endDays_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
