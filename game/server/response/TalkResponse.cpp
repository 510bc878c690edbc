/*
 * Reads the required "ScenarioStart" flag once the base has taken the envelope and the profile.
 */
#include "game/server/response/TalkResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

TalkResponse::TalkResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    scenarioStart_ = root["ScenarioStart"].Get<bool>();
}

}  // namespace Selvora::VxModule::Network::Response
