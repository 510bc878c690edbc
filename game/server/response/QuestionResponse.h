#pragma once

#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer to the club's question.
class QuestionResponse : public UserResponse {
public:
    // Fails as well when "ScenarioStart" is missing, null or not a boolean.
    explicit QuestionResponse(std::string_view body) : QuestionResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Copied into the scenario parameter of the same name.
    bool ScenarioStart() const { return scenarioStart_; }

private:
    explicit QuestionResponse(const Dravo::Json::JsonNode& root);

    bool scenarioStart_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
