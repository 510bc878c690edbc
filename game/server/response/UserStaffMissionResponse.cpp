/*
 * Reads the answer of a level-up from one root: the profile, the staff, both mission collections
 * and last the flag. A bad flag therefore fails an answer whose collections were already read.
 */
#include "game/server/response/UserStaffMissionResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

UserStaffMissionResponse::UserStaffMissionResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userStaffData_ = ResponseReading::Shared<Database::Users::UserStaffData>(root);
    userOrderMissionData_ = ResponseReading::Shared<Database::Users::UserOrderMissionData>(root);
    userMissionCounterData_ = ResponseReading::Shared<Database::Users::UserMissionCounterData>(root);
    missionInfo_ = ResponseReading::OptionalFlag(root, "MissionInfo");
}

}  // namespace Selvora::VxModule::Network::Response
