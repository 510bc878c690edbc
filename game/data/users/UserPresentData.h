#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserPresent.h"

namespace Selvora::VxModule::Database::Users {

// The present box. Replaced whole by each answer that carries "UserPresents".
class UserPresentData {
public:
    static constexpr std::string_view RootKey = "UserPresents";

    // No list.
    UserPresentData() = default;
    // Reads "UserPresents" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserPresentData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserPresent>>& UserPresents() const { return userPresents_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userPresents_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserPresent>> userPresents_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
