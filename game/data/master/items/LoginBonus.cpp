#include "game/data/master/items/LoginBonus.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

LoginBonus::LoginBonus(Dravo::Json::JsonNode& node) : LoginBonus(node, nullptr) {}

LoginBonus::LoginBonus(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        title_.Read(node, "Name", texts);
        loginBonusTypeID_ = RecordReading::Int(node, "LoginBonusTypeID");
        startDays_ = RecordReading::OptionalDate(node, "StartDays");
        endDays_ = RecordReading::OptionalDate(node, "EndDays");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
