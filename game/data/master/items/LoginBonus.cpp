/*
 * Loads one login bonus campaign, its title, type and date span, from a JSON node that is disposed
 * afterwards.
 */
#include "game/data/master/items/LoginBonus.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Database {

LoginBonus::LoginBonus(Dravo::Json::JsonNode& node) : LoginBonus(node, nullptr) {}

LoginBonus::LoginBonus(Dravo::Json::JsonNode& node, MasterTextStore* texts) {
    readCompleted_ = RecordReading::Run([&] {
        Dravo::Json::JsonFields fields(node);
        id_ = RecordReading::Int(fields, "ID");
        // The title comes from the key "Name"; a lookup of "Title" is not made.
        title_.Read(fields, "Name", texts);
        loginBonusTypeID_ = RecordReading::Int(fields, "LoginBonusTypeID");
        // Both dates are read as optional, so a campaign may leave either end out.
        startDays_ = RecordReading::OptionalDate(fields, "StartDays");
        endDays_ = RecordReading::OptionalDate(fields, "EndDays");
    });
    node.Dispose();
}

}  // namespace Selvora::VxModule::Database
