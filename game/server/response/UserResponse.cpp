/*
 * Reads the optional profile; without a "User" object userData_ stays empty and the answer still
 * stands.
 */
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

UserResponse::UserResponse(const Dravo::Json::JsonNode& root) : ApiResponseBase(root) {
    const Dravo::Json::JsonNode user = root["User"];
    if (!user.IsNull()) userData_.emplace(user);
}

}  // namespace Selvora::VxModule::Network::Response
