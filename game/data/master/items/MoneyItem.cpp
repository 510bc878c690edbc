/*
 * Reads the five integers of a money pack from a JSON node and disposes the node.
 */
#include "game/data/master/items/MoneyItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

MoneyItem::MoneyItem(Dravo::Json::JsonNode& node) {
    // With no getters for the values, this flag is the one result a caller can see, and it still
    // reports a failed read.
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        level_ = RecordReading::Int(fields, "Level");
        dia_ = RecordReading::Int(fields, "Dia");
        money_ = RecordReading::Int(fields, "Money");
        rate_ = RecordReading::Int(fields, "Rate");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
