#include "game/data/master/items/MissionType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

MissionType::MissionType(Dravo::Json::JsonNode& node) : MissionType(node, nullptr) {}

MissionType::MissionType(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_.Read(node, "Name", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
