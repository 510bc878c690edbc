#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserGame.h"

namespace Selvora::VxModule::Database::Users {

// The tapping-game record. Replaced whole by each answer that carries "UserGames".
class UserGameData {
public:
    static constexpr std::string_view RootKey = "UserGames";

    // No list.
    UserGameData() = default;
    // Reads "UserGames" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserGameData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserGame>>& UserGames() const { return userGames_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userGames_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserGame>> userGames_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
