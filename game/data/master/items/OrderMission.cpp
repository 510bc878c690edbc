/*
 * Fills one order mission from a JSON object in a single guarded step and then disposes the node.
 * A failure at Title, for example, leaves MissionTypeID and Value at 0.
 */
#include "game/data/master/items/OrderMission.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

OrderMission::OrderMission(Dravo::Json::JsonNode& node) : OrderMission(node, nullptr) {}

OrderMission::OrderMission(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        title_.Read(fields, "Title", texts);
        description_.Read(fields, "Description", texts);
        missionTypeID_ = RecordReading::Int(fields, "MissionTypeID");
        value_ = RecordReading::Int(fields, "Value");
    });
    // Run lets no exception out, so a partly read row disposes its node too.
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
