#include "game/data/master/items/ItemType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

ItemType::ItemType(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        RecordReading::Text(node, "Name", name_);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
