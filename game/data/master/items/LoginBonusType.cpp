#include "game/data/master/items/LoginBonusType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

LoginBonusType::LoginBonusType(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_ = RecordReading::Text(node, "Name");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
