/*
 * Reads one received item; the two ids are optional, so the value is the one key a row must have.
 */
#include "game/data/answers/GetItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

GetItem::GetItem(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        itemID_ = RecordReading::OptionalInt(node, "item_id");
        staffID_ = RecordReading::OptionalInt(node, "staff_id");
        value_ = RecordReading::Int(node, "value");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
