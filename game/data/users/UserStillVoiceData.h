#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/users/UserStillVoice.h"

namespace Selvora::VxModule::Database::Users {

// The stills and voices the player has unlocked. Replaced whole by each answer that carries
// "UserStillVoices".
class UserStillVoiceData {
public:
    static constexpr std::string_view RootKey = "UserStillVoices";

    // No list.
    UserStillVoiceData() = default;
    // Reads "UserStillVoices" of a whole answer: missing or null is an empty list, a failed reading none.
    explicit UserStillVoiceData(const Dravo::Json::JsonNode& root);

    const std::optional<std::vector<UserStillVoice>>& UserStillVoices() const { return userStillVoices_; }
    // False when the list could not be built, so the holder can refuse it.
    bool IsReadCompleted() const { return userStillVoices_.has_value(); }
    // False when the answer left the key out (null counts as sent): the holders keep what they hold.
    bool IsKeyPresent() const { return keyPresent_; }

private:
    std::optional<std::vector<UserStillVoice>> userStillVoices_;
    bool keyPresent_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
