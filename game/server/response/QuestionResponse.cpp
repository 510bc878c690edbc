/*
 * Reads the scenario flag after the base.
 */
#include "game/server/response/QuestionResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

QuestionResponse::QuestionResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    // Read without a default, unlike ResponseReading::OptionalFlag, so an absent key fails the
    // answer.
    scenarioStart_ = root["ScenarioStart"].Get<bool>();
}

}  // namespace Selvora::VxModule::Network::Response
