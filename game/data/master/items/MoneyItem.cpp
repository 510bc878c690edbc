#include "game/data/master/items/MoneyItem.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

MoneyItem::MoneyItem(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        level_ = RecordReading::Int(node, "Level");
        dia_ = RecordReading::Int(node, "Dia");
        money_ = RecordReading::Int(node, "Money");
        rate_ = RecordReading::Int(node, "Rate");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
