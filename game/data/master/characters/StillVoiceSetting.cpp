#include "game/data/master/characters/StillVoiceSetting.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

StillVoiceSetting::StillVoiceSetting(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        categoryID_ = RecordReading::Int(node, "CategoryID");
        characterID_ = RecordReading::OptionalInt(node, "CharacterID");
        scenarioLevelID_ = RecordReading::OptionalInt(node, "ScenarioLevelID");
        RecordReading::Text(node, "StillFileName", stillFileName_);
        RecordReading::Text(node, "VoiceFileName", voiceFileName_);
        RecordReading::Text(node, "VoiceContents", voiceContents_);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
