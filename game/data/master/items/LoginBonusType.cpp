#include "game/data/master/items/LoginBonusType.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

LoginBonusType::LoginBonusType(Dravo::Json::JsonNode& node) : LoginBonusType(node, nullptr) {}

LoginBonusType::LoginBonusType(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        name_.Read(node, "Name", texts);
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
