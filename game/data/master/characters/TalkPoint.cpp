/*
 * Reads an id and its character points from a JSON node, then disposes the node.
 */
#include "game/data/master/characters/TalkPoint.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

TalkPoint::TalkPoint(Dravo::Json::JsonNode& node) {
    // The flag is set from Run's result, after both members were tried.
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        characterPoint_ = RecordReading::Int(fields, "CharacterPoint");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
