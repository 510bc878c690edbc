#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserCharacter.h"

namespace Selvora::VxModule::Database::Users {

// The player's featured characters. Replaced whole by each answer that carries "UserCharacters".
class UserCharacterData {
public:
    static constexpr std::string_view RootKey = "UserCharacters";

    // No list.
    UserCharacterData() = default;
    // Reads "UserCharacters" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserCharacterData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserCharacter>>& UserCharacters() const { return userCharacters_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userCharacters_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

    // The first row of that character, or none.
    const UserCharacter* GetCharacterData(std::int32_t characterID) const;

private:
    std::optional<std::vector<UserCharacter>> userCharacters_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
