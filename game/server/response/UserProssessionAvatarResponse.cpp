/*
 * Reads the owned costumes from the root into a shared collection that can outlive the response,
 * after the base has read the profile.
 */
#include "game/server/response/UserProssessionAvatarResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

UserProssessionAvatarResponse::UserProssessionAvatarResponse(const Dravo::Json::JsonNode& root)
    : UserResponse(root) {
    userProssessionAvatarData_ =
        Response::ResponseReading::Shared<Database::Users::UserProssessionAvatarData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
