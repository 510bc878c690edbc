#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserExCoin.h"

namespace Selvora::VxModule::Database::Users {

// The exchange coins per gacha type. Replaced whole by each answer that carries "UserExCoins".
class UserExCoinData {
public:
    static constexpr std::string_view RootKey = "UserExCoins";

    // No list.
    UserExCoinData() = default;
    // Reads "UserExCoins" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserExCoinData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserExCoin>>& UserExCoins() const { return userExCoins_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userExCoins_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserExCoin>> userExCoins_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
