/*
 * Reads a row of three integers from its JSON node; with no text to keep, it needs no store
 * constructor.
 */
#include "game/data/master/characters/CharmLevel.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

CharmLevel::CharmLevel(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        level_ = RecordReading::Int(fields, "Level");
        nextExp_ = RecordReading::Int(fields, "NextExp");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
