#include "game/data/master/characters/StillVoiceSetting.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

StillVoiceSetting::StillVoiceSetting(Dravo::Json::JsonNode& node) : StillVoiceSetting(node, nullptr) {}

StillVoiceSetting::StillVoiceSetting(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        categoryID_ = RecordReading::Int(node, "CategoryID");
        characterID_ = RecordReading::OptionalInt(node, "CharacterID");
        scenarioLevelID_ = RecordReading::OptionalInt(node, "ScenarioLevelID");
        stillFileName_.Read(node, "StillFileName", texts);
        voiceFileName_.Read(node, "VoiceFileName", texts);
        voiceContents_.Read(node, "VoiceContents", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
