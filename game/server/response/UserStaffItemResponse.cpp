/*
 * Reads the staff and then the items from one root, after the profile; storing goes the other way
 * round, as Carries lists items first.
 */
#include "game/server/response/UserStaffItemResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

UserStaffItemResponse::UserStaffItemResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userStaffData_ = ResponseReading::Shared<Database::Users::UserStaffData>(root);
    userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
