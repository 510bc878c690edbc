/*
 * Reads the answer to a cleared battle: the base first, then six containers from the same root,
 * then one flag.
 */
#include "game/server/response/StageClearResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

StageClearResponse::StageClearResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    stageClearData_ = ResponseReading::Shared<Database::StageClearData>(root);
    userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
    userStaffData_ = ResponseReading::Shared<Database::Users::UserStaffData>(root);
    userLevelData_ = ResponseReading::Shared<Database::Users::UserLevelData>(root);
    userOrderMissionData_ = ResponseReading::Shared<Database::Users::UserOrderMissionData>(root);
    userMissionCounterData_ = ResponseReading::Shared<Database::Users::UserMissionCounterData>(root);
    // A value that is not a boolean throws out of the constructor, so the containers built above
    // are dropped and no answer exists to be stored.
    missionInfo_ = ResponseReading::OptionalFlag(root, "MissionInfo");
}

}  // namespace Selvora::VxModule::Network::Response
