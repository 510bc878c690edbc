/*
 * Builds a tapping game's answer in one pass over the parsed root, after the base has read the
 * profile. The five collections come from the same root, between the two optional values.
 */
#include "game/server/response/TapGameResponse.h"

#include "game/data/reading/RecordReading.h"
#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

TapGameResponse::TapGameResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    levelUpCount_ = Database::RecordReading::OptionalInt(root, "LevelUpCount");
    userGameData_ = ResponseReading::Shared<Database::Users::UserGameData>(root);
    userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
    userLevelData_ = ResponseReading::Shared<Database::Users::UserLevelData>(root);
    userOrderMissionData_ = ResponseReading::Shared<Database::Users::UserOrderMissionData>(root);
    userMissionCounterData_ = ResponseReading::Shared<Database::Users::UserMissionCounterData>(root);
    // Last step: a flag of the wrong kind fails the whole answer, though the collections were
    // already read.
    missionInfo_ = ResponseReading::OptionalFlag(root, "MissionInfo");
}

}  // namespace Selvora::VxModule::Network::Response
