/*
 * Reads one detail row, three integers and a text, from its JSON node.
 */
#include "game/data/master/characters/CharacterDetail.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

CharacterDetail::CharacterDetail(Dravo::Json::JsonNode& node) : CharacterDetail(node, nullptr) {}

CharacterDetail::CharacterDetail(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        characterID_ = RecordReading::Int(fields, "CharacterID");
        stillVoiceID_ = RecordReading::Int(fields, "StillVoiceID");
        detail_.Read(fields, "Detail", texts);
    });
    // Set has already copied the text into the store or a string, so the row holds no view into
    // the node being disposed.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
