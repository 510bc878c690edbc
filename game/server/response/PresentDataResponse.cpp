/*
 * Reads the answer to presents taken: after the base, five containers are each built from the same
 * root and held for Store to pass on.
 */
#include "game/server/response/PresentDataResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

PresentDataResponse::PresentDataResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    // Each container gets the whole root, not a sub-node, so it must find its own part there.
    userPresentData_ = Response::ResponseReading::Shared<Database::Users::UserPresentData>(root);
    userItemData_ = Response::ResponseReading::Shared<Database::Users::UserItemData>(root);
    userStaffData_ = Response::ResponseReading::Shared<Database::Users::UserStaffData>(root);
    userProssessionAvatarData_ =
        Response::ResponseReading::Shared<Database::Users::UserProssessionAvatarData>(root);
    userStillVoiceData_ = Response::ResponseReading::Shared<Database::Users::UserStillVoiceData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
