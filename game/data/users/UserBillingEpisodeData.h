#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserBillingEpisode.h"

namespace Selvora::VxModule::Database::Users {

// The extra episodes the player owns. Replaced whole by each answer that carries "UserBillingEpisodes".
class UserBillingEpisodeData {
public:
    static constexpr std::string_view RootKey = "UserBillingEpisodes";

    // No list.
    UserBillingEpisodeData() = default;
    // Reads "UserBillingEpisodes" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserBillingEpisodeData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserBillingEpisode>>& UserBillingEpisodes() const {
        return userBillingEpisodes_;
    }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userBillingEpisodes_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserBillingEpisode>> userBillingEpisodes_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
