#include "game/data/master/items/Dia.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

Dia::Dia(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        toll_ = RecordReading::Int(node, "Toll");
        free_ = RecordReading::Int(node, "Free");
        price_ = RecordReading::Int(node, "Price");
        identifier_ = RecordReading::Text(node, "Identifier");
        special_ = RecordReading::Int(node, "Special");
        description_ = RecordReading::Text(node, "Description");
        label_ = RecordReading::Text(node, "Label");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
