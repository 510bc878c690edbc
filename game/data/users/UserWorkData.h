#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserWork.h"

namespace Selvora::VxModule::Database::Users {

// The works the player has opened. Replaced whole by each answer that carries "UserWorks".
class UserWorkData {
public:
    static constexpr std::string_view RootKey = "UserWorks";

    // No list.
    UserWorkData() = default;
    // Reads "UserWorks" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserWorkData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserWork>>& UserWorks() const { return userWorks_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userWorks_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserWork>> userWorks_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
