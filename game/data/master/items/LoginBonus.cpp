#include "game/data/master/items/LoginBonus.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

LoginBonus::LoginBonus(Dravo::Json::JsonNode& node) {
    readCompleted_ = RecordReading::Run([&] {
        id_ = RecordReading::Int(node, "ID");
        RecordReading::Text(node, "Name", title_);
        loginBonusTypeID_ = RecordReading::Int(node, "LoginBonusTypeID");
        startDays_ = RecordReading::OptionalDate(node, "StartDays");
        endDays_ = RecordReading::OptionalDate(node, "EndDays");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
