#include "game/data/master/items/MissionType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

MissionType::MissionType(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_ = RecordReading::Text(node, "Name");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
