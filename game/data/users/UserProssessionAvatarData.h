#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserProssessionAvatar.h"

namespace Selvora::VxModule::Database::Users {

// The costumes the player holds. Replaced whole by each answer that carries "UserProssessionAvatars".
class UserProssessionAvatarData {
public:
    static constexpr std::string_view RootKey = "UserProssessionAvatars";

    // No list.
    UserProssessionAvatarData() = default;
    // Reads "UserProssessionAvatars" of a whole answer: missing or null is an empty list, a failed reading
    // none.
    explicit UserProssessionAvatarData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserProssessionAvatar>>& UserProssessionAvatars() const {
        return userProssessionAvatars_;
    }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userProssessionAvatars_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserProssessionAvatar>> userProssessionAvatars_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
