#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserAdSetting.h"

namespace Selvora::VxModule::Database::Users {

// The rewarded-ad timing per ad category. Replaced whole by each answer that carries "UserAds".
class UserAdData {
public:
    static constexpr std::string_view RootKey = "UserAds";

    // No list.
    UserAdData() = default;
    // Reads "UserAds" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserAdData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserAdSetting>>& UserAdSettings() const { return userAdSettings_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userAdSettings_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserAdSetting>> userAdSettings_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
