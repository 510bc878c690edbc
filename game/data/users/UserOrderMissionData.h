#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserOrderMission.h"

namespace Selvora::VxModule::Database::Users {

// The player's order-mission states. Replaced whole by each answer that carries "UserOrderMissions".
class UserOrderMissionData {
public:
    static constexpr std::string_view RootKey = "UserOrderMissions";

    // No list.
    UserOrderMissionData() = default;
    // Reads "UserOrderMissions" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserOrderMissionData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserOrderMission>>& UserOrderMissions() const {
        return userOrderMissions_;
    }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userOrderMissions_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserOrderMission>> userOrderMissions_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
