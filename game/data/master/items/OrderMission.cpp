#include "game/data/master/items/OrderMission.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

OrderMission::OrderMission(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        RecordReading::Text(node, "Title", title_);
        RecordReading::Text(node, "Description", description_);
        missionTypeID_ = RecordReading::Int(node, "MissionTypeID");
        value_ = RecordReading::Int(node, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
