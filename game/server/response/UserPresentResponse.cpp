/*
 * Reads the present box from the root into a shared collection, with the profile already taken by
 * the base.
 */
#include "game/server/response/UserPresentResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

UserPresentResponse::UserPresentResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userPresentData_ = Response::ResponseReading::Shared<Database::Users::UserPresentData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
