#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserMissionCounter.h"

namespace Selvora::VxModule::Database::Users {

// The mission counters. Replaced whole by each answer that carries "UserMissionCounters".
class UserMissionCounterData {
public:
    static constexpr std::string_view RootKey = "UserMissionCounters";

    // No list.
    UserMissionCounterData() = default;
    // Reads "UserMissionCounters" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserMissionCounterData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserMissionCounter>>& UserMissionCounters() const {
        return userMissionCounters_;
    }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userMissionCounters_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserMissionCounter>> userMissionCounters_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
