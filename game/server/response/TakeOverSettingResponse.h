#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of the take-over setting: the code the player writes down for the other device.
class TakeOverSettingResponse : public UserResponse {
public:
    // Fails as well when "TakeoverCode" is there but not a text.
    explicit TakeOverSettingResponse(std::string_view body)
        : TakeOverSettingResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Absent when the answer has none or null.
    const std::optional<std::string>& TakeoverCode() const { return takeoverCode_; }

private:
    explicit TakeOverSettingResponse(const Dravo::Json::JsonNode& root);

    std::optional<std::string> takeoverCode_;
};

}  // namespace Selvora::VxModule::Network::Response
