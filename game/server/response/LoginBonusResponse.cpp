/*
 * Reads one bonus row field by field and records whether the reading reached its end.
 */
#include "game/server/response/LoginBonusResponse.h"

#include "game/data/reading/RecordReading.h"

namespace Selvora::VxModule::Network::Response {

using Database::RecordReading;

LoginBonusResponse::LoginBonusResponse(Dravo::Json::JsonNode& node) {
    // If "LoginBonusItemID" fails, LoginBonusID keeps its value and the flag is false.
    readCompleted_ = RecordReading::Run([&] {
        LoginBonusID = RecordReading::Int(node, "LoginBonusID");
        LoginBonusItemID = RecordReading::Int(node, "LoginBonusItemID");
        LoginCount = RecordReading::Int(node, "LoginCount");
    });
}

}  // namespace Selvora::VxModule::Network::Response
