/*
 * Holds one row's three numbers as read by the constructor, with no setters, next to a flag that
 * tells a real row from a failed one.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database::Users {

// A still or voice the player has unlocked.
class UserStillVoice {
public:
    explicit UserStillVoice(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t StillVoiceSettingID() const { return stillVoiceSettingID_; }
    std::int32_t Value() const { return value_; }
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t stillVoiceSettingID_ = 0;
    std::int32_t value_ = 0;
    // Check this before trusting a 0 above, which may be only the default.
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
