/*
 * Reads one item yielded by a work. Unlike the rows built on RewardItemBase, it requires ID and
 * ItemID, so a missing one fails the row and does not become 0.
 */
#include "game/data/master/staff/WorkItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

WorkItem::WorkItem(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        workID_ = RecordReading::Int(fields, "WorkID");
        itemID_ = RecordReading::Int(fields, "ItemID");
        value_ = RecordReading::Int(fields, "Value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
