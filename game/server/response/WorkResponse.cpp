/*
 * Reads a released work's answer, base first, then three collections and a flag in one guarded
 * block.
 */
#include "game/server/response/WorkResponse.h"

#include "game/data/reading/RecordReading.h"
#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

WorkResponse::WorkResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    Database::RecordReading::Run([&] {
        userWorkData_ = ResponseReading::Shared<Database::Users::UserWorkData>(root);
        // An error here keeps the work data already read, but the mission counters are then not
        // read either.
        userOrderMissionData_ = ResponseReading::Shared<Database::Users::UserOrderMissionData>(root);
        userMissionCounterData_ = ResponseReading::Shared<Database::Users::UserMissionCounterData>(root);
        missionInfo_ = ResponseReading::OptionalFlag(root, "MissionInfo");
    });
}

}  // namespace Selvora::VxModule::Network::Response
