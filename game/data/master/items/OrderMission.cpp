#include "game/data/master/items/OrderMission.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

OrderMission::OrderMission(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        title_ = RecordReading::Text(node, "Title");
        description_ = RecordReading::Text(node, "Description");
        missionTypeID_ = RecordReading::Int(node, "MissionTypeID");
        value_ = RecordReading::Int(node, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
