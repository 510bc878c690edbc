#include "game/data/users/UserAdSetting.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/time/DateTimeEx.h"

namespace Selvora::VxModule::Database::Users {

UserAdSetting::UserAdSetting(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        adSettingId_ = RecordReading::Int(node, "AdSettingID");
        startDays_ = RecordReading::OptionalDate(node, "StartDays");
        nextPlayDays_ = RecordReading::OptionalDate(node, "NextPlayDays");
    });
    node.Dispose();
}

bool UserAdSetting::DoPlayAd() const { return nextPlayDays_ < Common::DateTimeEx::JpNow(); }

}  // namespace Selvora::VxModule::Database::Users
