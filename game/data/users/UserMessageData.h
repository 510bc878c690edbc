#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserMessage.h"

namespace Selvora::VxModule::Database::Users {

// The fixed messages to the player. Replaced whole by each answer that carries "UserFixedMessages".
class UserMessageData {
public:
    static constexpr std::string_view RootKey = "UserFixedMessages";

    // No list.
    UserMessageData() = default;
    // Reads "UserFixedMessages" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserMessageData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserMessage>>& UserMessages() const { return userMessages_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userMessages_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserMessage>> userMessages_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
