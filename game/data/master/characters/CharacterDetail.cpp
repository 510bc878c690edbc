#include "game/data/master/characters/CharacterDetail.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

CharacterDetail::CharacterDetail(Dravo::Json::JsonNode& node) : CharacterDetail(node, nullptr) {}

CharacterDetail::CharacterDetail(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        stillVoiceID_ = RecordReading::Int(node, "StillVoiceID");
        detail_.Read(node, "Detail", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
