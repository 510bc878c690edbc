#include "game/data/master/items/LoginBonusType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

LoginBonusType::LoginBonusType(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        RecordReading::Text(node, "Name", name_);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
