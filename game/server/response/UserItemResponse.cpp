/*
 * Reads the player's items from the root into a shared collection, after the base has taken the
 * profile.
 */
#include "game/server/response/UserItemResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

UserItemResponse::UserItemResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userItemData_ = Response::ResponseReading::Shared<Database::Users::UserItemData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
