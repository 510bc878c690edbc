#include "game/data/master/characters/CharmLevel.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

CharmLevel::CharmLevel(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        level_ = RecordReading::Int(node, "Level");
        nextExp_ = RecordReading::Int(node, "NextExp");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
