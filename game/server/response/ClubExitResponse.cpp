/*
 * Builds four shared collections and one flag from the same root, once the base class has read it.
 */
#include "game/server/response/ClubExitResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

ClubExitResponse::ClubExitResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userCharacterData_ = ResponseReading::Shared<Database::Users::UserCharacterData>(root);
    userTalkData_ = ResponseReading::Shared<Database::Users::UserTalkData>(root);
    userOrderMissionData_ = ResponseReading::Shared<Database::Users::UserOrderMissionData>(root);
    userMissionCounterData_ = ResponseReading::Shared<Database::Users::UserMissionCounterData>(root);
    // Comes last, so a wrong type here fails the answer only after the collections are built.
    missionInfo_ = ResponseReading::OptionalFlag(root, "MissionInfo");
}

}  // namespace Selvora::VxModule::Network::Response
