/*
 * Fills the answer from one parsed root: the base class reads it first, then each collection is
 * built from that same root.
 */
#include "game/server/response/ChangeCharacterResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

ChangeCharacterResponse::ChangeCharacterResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userCharacterData_ = Response::ResponseReading::Shared<Database::Users::UserCharacterData>(root);
    userItemData_ = Response::ResponseReading::Shared<Database::Users::UserItemData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
