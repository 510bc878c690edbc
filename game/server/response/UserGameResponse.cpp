/*
 * Reads the mini-game records from the root into a shared collection, once the base has the
 * profile.
 */
#include "game/server/response/UserGameResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

UserGameResponse::UserGameResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userGameData_ = Response::ResponseReading::Shared<Database::Users::UserGameData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
