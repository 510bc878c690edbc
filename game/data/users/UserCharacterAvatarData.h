#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserCharacterAvatar.h"

namespace Selvora::VxModule::Database::Users {

// The costumes recorded for characters. Replaced whole by each answer that carries "UserCharacterAvatars".
class UserCharacterAvatarData {
public:
    static constexpr std::string_view RootKey = "UserCharacterAvatars";

    // No list.
    UserCharacterAvatarData() = default;
    // Reads "UserCharacterAvatars" of a whole answer: missing or null is an empty list, a failed reading
    // none.
    explicit UserCharacterAvatarData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserCharacterAvatar>>& UserCharacterAvatars() const {
        return userCharacterAvatars_;
    }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userCharacterAvatars_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserCharacterAvatar>> userCharacterAvatars_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
