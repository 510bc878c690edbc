#include "game/data/master/items/MissionType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

MissionType::MissionType(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        RecordReading::Text(node, "Name", name_);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
