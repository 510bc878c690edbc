#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserDiaHistory.h"

namespace Selvora::VxModule::Database::Users {

// One page of the player's dia history, read from the answer's "Page" object. Pages are asked for
// one at a time and not kept.
class UserDiaHistoryData {
public:
    // No list, both page numbers 0.
    UserDiaHistoryData() = default;
    explicit UserDiaHistoryData(const Dravo::Json::JsonNode& root);

    std::int32_t CurrentPage = 0;
    std::int32_t LastPage = 0;

    const std::optional<std::vector<UserDiaHistory>>& UserDiaHistories() const { return userDiaHistories_; }
    // False when the page could not be read; the page numbers keep what was read before.
    bool IsReadCompleted() const { return userDiaHistories_.has_value(); }

private:
    std::optional<std::vector<UserDiaHistory>> userDiaHistories_;
};

}  // namespace Selvora::VxModule::Database::Users
