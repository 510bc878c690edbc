/*
 * Reads the answer to a received mission reward: the base takes the root first, then four
 * containers are each built from that whole root.
 */
#include "game/server/response/OrderMissionResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

OrderMissionResponse::OrderMissionResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    // The reading order here is not the storing order, which Store takes from Carries alone.
    userLevelData_ = Response::ResponseReading::Shared<Database::Users::UserLevelData>(root);
    userItemData_ = Response::ResponseReading::Shared<Database::Users::UserItemData>(root);
    userStaffData_ = Response::ResponseReading::Shared<Database::Users::UserStaffData>(root);
    userOrderMissionData_ = Response::ResponseReading::Shared<Database::Users::UserOrderMissionData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
