/*
 * Reads four collections and a mission flag on top of what UserResponse takes from the same root.
 */
#include "game/server/response/AvatarCreateResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

AvatarCreateResponse::AvatarCreateResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
    userProssessionAvatarData_ = ResponseReading::Shared<Database::Users::UserProssessionAvatarData>(root);
    userOrderMissionData_ = ResponseReading::Shared<Database::Users::UserOrderMissionData>(root);
    userMissionCounterData_ = ResponseReading::Shared<Database::Users::UserMissionCounterData>(root);
    // Comes last, so a flag of the wrong kind throws after the collections were read, and they are
    // released with the unfinished object.
    missionInfo_ = ResponseReading::OptionalFlag(root, "MissionInfo");
}

}  // namespace Selvora::VxModule::Network::Response
