#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserLevel.h"

namespace Selvora::VxModule::Database::Users {

// The player's levels; callers use the first row. Replaced whole by each answer that carries "UserLevels".
class UserLevelData {
public:
    static constexpr std::string_view RootKey = "UserLevels";

    // No list.
    UserLevelData() = default;
    // Reads "UserLevels" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserLevelData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserLevel>>& UserLevels() const { return userLevels_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userLevels_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserLevel>> userLevels_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
