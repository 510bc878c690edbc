#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"
#include "platform/lang/DateTime.h"

namespace Selvora::VxModule::Database::Users {

// The rewarded-ad timing of one ad category.
class UserAdSetting {
public:
    explicit UserAdSetting(Dravo::Json::JsonNode& node);

    // A number of AdCategory.
    std::int32_t AdSettingId() const { return adSettingId_; }
    lang::DateTime StartDays() const { return startDays_; }
    lang::DateTime NextPlayDays() const { return nextPlayDays_; }
    bool IsReadCompleted() const { return readCompleted_; }

    // True once NextPlayDays lies behind Japan time; a row without one may always play.
    bool DoPlayAd() const;

private:
    std::int32_t adSettingId_ = 0;
    lang::DateTime startDays_;
    lang::DateTime nextPlayDays_;
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Database::Users
