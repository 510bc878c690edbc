#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/items/RewardItemBase.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database::Users {

// One present waiting in the present box. The reward row underneath reads the same element first;
// the present's own fields below hide it, and everything the game reads comes from them.
class UserPresent : public RewardItemBase {
public:
    explicit UserPresent(Dravo::Json::JsonNode& node);

    // Sent back when the present is received.
    std::int32_t ID() const { return id_; }
    std::int32_t ItemID() const { return itemID_; }
    std::int32_t StaffID() const { return staffID_; }
    std::int32_t AvatarID() const { return avatarID_; }
    std::int32_t StillVoiceID() const { return stillVoiceID_; }
    std::int32_t Value() const { return value_; }
    lang::DateTime ReceiptDays() const { return receiptDays_; }

    bool IsItemPresent() const { return itemID_ > 0; }
    bool IsStaffPresent() const { return staffID_ > 0; }
    bool IsAvatarPresent() const { return avatarID_ > 0; }
    bool IsStillVoicePresent() const { return stillVoiceID_ > 0; }

private:
    std::int32_t id_ = 0;
    std::int32_t itemID_ = 0;
    std::int32_t staffID_ = 0;
    std::int32_t avatarID_ = 0;
    std::int32_t stillVoiceID_ = 0;
    std::int32_t value_ = 0;
    lang::DateTime receiptDays_;
};

}  // namespace Selvora::VxModule::Database::Users
