#include "game/data/master/characters/CharacterProfile.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

CharacterProfile::CharacterProfile(Dravo::Json::JsonNode& node) : CharacterProfile(node, nullptr) {}

CharacterProfile::CharacterProfile(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        characterID_ = RecordReading::Int(node, "CharacterID");
        talkID_ = RecordReading::Int(node, "TalkID");
        title_.Read(node, "Title", texts);
        contents_.Read(node, "Contents", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
