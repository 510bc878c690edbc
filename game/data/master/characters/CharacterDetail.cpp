#include "game/data/master/characters/CharacterDetail.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

CharacterDetail::CharacterDetail(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        stillVoiceID_ = RecordReading::Int(node, "StillVoiceID");
        RecordReading::Text(node, "Detail", detail_);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
