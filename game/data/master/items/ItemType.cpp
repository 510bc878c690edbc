#include "game/data/master/items/ItemType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

ItemType::ItemType(Dravo::Json::JsonNode& node) : ItemType(node, nullptr) {}

ItemType::ItemType(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_.Read(node, "Name", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
