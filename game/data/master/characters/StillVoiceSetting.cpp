/*
 * Builds one still or voice row from a JSON node: plain ids first, then three texts through
 * MasterText and the store, and last the disposal of the node.
 */
#include "game/data/master/characters/StillVoiceSetting.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

StillVoiceSetting::StillVoiceSetting(Dravo::Json::JsonNode& node) : StillVoiceSetting(node, nullptr) {}

StillVoiceSetting::StillVoiceSetting(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        categoryID_ = RecordReading::Int(fields, "CategoryID");
        // This id and the next are read as optional but kept in plain ints, so the getters have no
        // separate mark for a missing value.
        characterID_ = RecordReading::OptionalInt(fields, "CharacterID");
        scenarioLevelID_ = RecordReading::OptionalInt(fields, "ScenarioLevelID");
        stillFileName_.Read(fields, "StillFileName", texts);
        voiceFileName_.Read(fields, "VoiceFileName", texts);
        voiceContents_.Read(fields, "VoiceContents", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
