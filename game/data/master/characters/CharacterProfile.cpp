/*
 * Reads one profile entry, two integers and two texts, from its JSON node.
 */
#include "game/data/master/characters/CharacterProfile.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

CharacterProfile::CharacterProfile(Dravo::Json::JsonNode& node) : CharacterProfile(node, nullptr) {}

CharacterProfile::CharacterProfile(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    // The fields are assigned in this order, so one the lambda does not reach keeps its initial 0
    // or absent text.
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        characterID_ = RecordReading::Int(fields, "CharacterID");
        talkID_ = RecordReading::Int(fields, "TalkID");
        title_.Read(fields, "Title", texts);
        contents_.Read(fields, "Contents", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
