/*
 * Takes the characters from the root itself, beside the "User" object, after the base has read the
 * profile.
 */
#include "game/server/response/UserCharacterResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

UserCharacterResponse::UserCharacterResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userCharacterData_ = Response::ResponseReading::Shared<Database::Users::UserCharacterData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
