/*
 * Fills a UserStillVoice from one JSON row, notes whether the reading went through, then disposes
 * the node.
 */
#include "game/data/users/UserStillVoice.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database::Users {

UserStillVoice::UserStillVoice(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields row(node);
        id_ = RecordReading::Int(row, "ID");
        stillVoiceSettingID_ = RecordReading::Int(row, "StillVoiceSettingID");
        value_ = RecordReading::Int(row, "Value");
    });
    // The row is used up here whatever readCompleted_ says, so the caller must not read the node
    // afterwards.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database::Users
