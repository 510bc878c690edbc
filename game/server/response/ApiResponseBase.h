#pragma once

#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/server/response/ResultResponse.h"

namespace Selvora::VxModule::Network {

// A response built from the body text of an answer: the envelope, and whatever the derived
// response reads from the same parsed root.
class ApiResponseBase : public Response::ResultResponse {
protected:
    // Fails when the body is not JSON or its root is not an object.
    explicit ApiResponseBase(std::string_view body) : ApiResponseBase(Dravo::Json::JsonNode::Parse(body)) {}
    // For derived responses that parse the body once and read their own keys from the same root.
    explicit ApiResponseBase(const Dravo::Json::JsonNode& root) : ResultResponse(root) {}
};

}  // namespace Selvora::VxModule::Network
