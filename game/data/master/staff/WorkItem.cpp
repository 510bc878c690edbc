#include "game/data/master/staff/WorkItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

WorkItem::WorkItem(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        workID_ = RecordReading::Int(node, "WorkID");
        itemID_ = RecordReading::Int(node, "ItemID");
        value_ = RecordReading::Int(node, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
