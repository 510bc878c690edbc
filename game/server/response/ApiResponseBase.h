#pragma once

#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/server/response/ResultResponse.h"

namespace Selvora::VxModule::Network {

// A response built from the body text of an answer: the envelope, and whatever the derived
// response reads from the same parsed root. Where an answer's header says it "fails", the JSON
// read's error escapes its constructor: lang::NullReferenceException for no JSON or a missing
// key, lang::InvalidCastException for a value of another kind, lang::ArgumentOutOfRangeException
// for an empty list where an element is needed. Nothing else escapes.
class ApiResponseBase : public Response::ResultResponse {
protected:
    // Fails when the body is not JSON or its root is not an object.
    explicit ApiResponseBase(std::string_view body) : ApiResponseBase(Dravo::Json::JsonNode::Parse(body)) {}
    // For derived responses that parse the body once and read their own keys from the same root.
    explicit ApiResponseBase(const Dravo::Json::JsonNode& root) : ResultResponse(root) {}
};

}  // namespace Selvora::VxModule::Network
