/*
 * Reads the profile and the owned costumes of a costume purchase.
 */
#include "game/server/response/AvatarBuyResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

// Members initialise in declaration order, so a bad "User" fails before the costumes are read.
AvatarBuyResponse::AvatarBuyResponse(const Dravo::Json::JsonNode& root)
    : ApiResponseBase(root),
      userData_(root["User"][0]),
      userProssessionAvatarData_(ResponseReading::Shared<Database::Users::UserProssessionAvatarData>(root)) {}

}  // namespace Selvora::VxModule::Network::Response
