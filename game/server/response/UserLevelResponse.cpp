/*
 * Reads the levels in the initializer list, which runs after the base has taken the profile.
 */
#include "game/server/response/UserLevelResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

UserLevelResponse::UserLevelResponse(const Dravo::Json::JsonNode& root)
    : UserResponse(root), userLevelData_(ResponseReading::Shared<Database::Users::UserLevelData>(root)) {}

}  // namespace Selvora::VxModule::Network::Response
