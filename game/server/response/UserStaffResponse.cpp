/*
 * Fills the item and staff collections from the parsed JSON root, after the base class has read
 * its own part of that root.
 */
#include "game/server/response/UserStaffResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

UserStaffResponse::UserStaffResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
    userStaffData_ = ResponseReading::Shared<Database::Users::UserStaffData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
