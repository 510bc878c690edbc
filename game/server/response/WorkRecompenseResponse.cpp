/*
 * Turns the JSON answer for collected works into holdings, reward and mission state, all read
 * inside one guarded block that runs after the base has read the root.
 */
#include "game/server/response/WorkRecompenseResponse.h"

#include "game/data/reading/RecordReading.h"
#include "game/data/users/CollectionReading.h"
#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

WorkRecompenseResponse::WorkRecompenseResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    // The order of the reads decides what survives an error: if RewardItems fails, items, staff
    // and money stay set, while both mission collections stay none and the flag false.
    Database::RecordReading::Run([&] {
        userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
        userStaffData_ = ResponseReading::Shared<Database::Users::UserStaffData>(root);
        rewardMoney_ = Database::RecordReading::OptionalInt(root, "RewardMoney");
        const Dravo::Json::JsonNode rewardItems = root["RewardItems"];
        if (!rewardItems.IsNull()) {
            rewardItems_ = Database::CollectionReading::Rows<Database::GetItem>(rewardItems);
        }
        userOrderMissionData_ = ResponseReading::Shared<Database::Users::UserOrderMissionData>(root);
        userMissionCounterData_ = ResponseReading::Shared<Database::Users::UserMissionCounterData>(root);
        missionInfo_ = ResponseReading::OptionalFlag(root, "MissionInfo");
    });
}

}  // namespace Selvora::VxModule::Network::Response
