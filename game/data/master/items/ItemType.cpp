/*
 * Reads an item type's id and name from a JSON node, the name through MasterText and the store,
 * then disposes the node.
 */
#include "game/data/master/items/ItemType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

// The null store means no store has to outlive this row.
ItemType::ItemType(Dravo::Json::JsonNode& node) : ItemType(node, nullptr) {}

ItemType::ItemType(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        name_.Read(fields, "Name", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
