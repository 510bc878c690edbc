#pragma once

#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network {

// The envelope alone, for answers that carry nothing else.
class StringResponse final : public ApiResponseBase {
public:
    // Fails when the body is not JSON or its root is not an object.
    explicit StringResponse(std::string_view body) : ApiResponseBase(body) {}
    explicit StringResponse(const Dravo::Json::JsonNode& root) : ApiResponseBase(root) {}
};

}  // namespace Selvora::VxModule::Network
