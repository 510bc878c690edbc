/*
 * Holds one reward as plain numbers that the constructor fills and the getters hand out unchanged.
 * Several id fields stand next to one value, and the completion flag tells whether they were read.
 */
#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Database {

// One reward of a distribution notice, delivered as a present.
class DistributionItem {
public:
    explicit DistributionItem(Dravo::Json::JsonNode& node);

    std::int32_t ID() const { return id_; }
    std::int32_t PresentID() const { return presentID_; }
    std::int32_t ItemID() const { return itemID_; }
    std::int32_t StaffID() const { return staffID_; }
    std::int32_t AvatarID() const { return avatarID_; }
    std::int32_t StillVoiceID() const { return stillVoiceID_; }
    std::int32_t Value() const { return value_; }
    // False after a failed read, when the getters may return a mix of read values and zeros.
    bool IsReadCompleted() const { return readCompleted_; }

private:
    std::int32_t id_ = 0;
    std::int32_t presentID_ = 0;
    std::int32_t itemID_ = 0;
    std::int32_t staffID_ = 0;
    std::int32_t avatarID_ = 0;
    std::int32_t stillVoiceID_ = 0;
    std::int32_t value_ = 0;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database
