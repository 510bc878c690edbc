#include "game/data/master/characters/CharacterProfile.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

CharacterProfile::CharacterProfile(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        characterID_ = RecordReading::Int(node, "CharacterID");
        talkID_ = RecordReading::Int(node, "TalkID");
        RecordReading::Text(node, "Title", title_);
        RecordReading::Text(node, "Contents", contents_);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
