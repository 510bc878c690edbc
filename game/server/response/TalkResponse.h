#pragma once

#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of a chosen club talk.
class TalkResponse : public UserResponse {
public:
    // Fails as well when "ScenarioStart" is missing, null or not a boolean.
    explicit TalkResponse(std::string_view body) : TalkResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Copied into the scenario parameter of the same name.
    bool ScenarioStart() const { return scenarioStart_; }

private:
    explicit TalkResponse(const Dravo::Json::JsonNode& root);

    bool scenarioStart_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
