#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserItem.h"

namespace Selvora::VxModule::Database::Users {

// Item holdings in the shape of a gacha answer; no answer builds it. Replaced whole by each answer that
// carries "UserItems".
class UserGachaData {
public:
    static constexpr std::string_view RootKey = "UserItems";

    // No list.
    UserGachaData() = default;
    // Reads "UserItems" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserGachaData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserItem>>& UserItems() const { return userItems_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userItems_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserItem>> userItems_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
