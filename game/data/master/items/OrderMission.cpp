#include "game/data/master/items/OrderMission.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

OrderMission::OrderMission(Dravo::Json::JsonNode& node) : OrderMission(node, nullptr) {}

OrderMission::OrderMission(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        title_.Read(node, "Title", texts);
        description_.Read(node, "Description", texts);
        missionTypeID_ = RecordReading::Int(node, "MissionTypeID");
        value_ = RecordReading::Int(node, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
