#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserTalk.h"

namespace Selvora::VxModule::Database::Users {

// The club talks released per character. Replaced whole by each answer that carries "UserTalks".
class UserTalkData {
public:
    static constexpr std::string_view RootKey = "UserTalks";

    // No list.
    UserTalkData() = default;
    // Reads "UserTalks" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserTalkData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserTalk>>& UserTalks() const { return userTalks_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userTalks_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserTalk>> userTalks_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
