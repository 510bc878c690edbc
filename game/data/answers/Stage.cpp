/*
 * Reads one stage row key by key and turns the outcome into the completion flag.
 */
#include "game/data/answers/Stage.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Stage::Stage(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        characterID_ = RecordReading::Int(node, "CharacterID");
        title_ = RecordReading::Text(node, "Title");
        // A failure here leaves both ids and the title filled but the flag false.
        money_ = RecordReading::Int(node, "Money");
        charmExp_ = RecordReading::Int(node, "CharmExp");
        workExp_ = RecordReading::Int(node, "WorkExp");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
