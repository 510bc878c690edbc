/*
 * Reads one row of ad timing, lets go of its node, and later compares the stored time with Japan
 * time to allow or hold back an ad.
 */
#include "game/data/users/UserAdSetting.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/time/DateTimeEx.h"

namespace Selvora::VxModule::Database::Users {

UserAdSetting::UserAdSetting(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        adSettingId_ = RecordReading::Int(row, "AdSettingID");
        startDays_ = RecordReading::OptionalDate(row, "StartDays");
        nextPlayDays_ = RecordReading::OptionalDate(row, "NextPlayDays");
    });
    node.Dispose();
}

// Strictly earlier: at the exact moment of nextPlayDays_ the answer is still false.
bool UserAdSetting::DoPlayAd() const { return nextPlayDays_ < Common::DateTimeEx::JpNow(); }

}  // namespace Selvora::VxModule::Database::Users
