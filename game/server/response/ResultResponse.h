#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Network::Response {

// The result envelope every server answer carries under its root key "Result". Each of the three
// texts may be absent, which is not the empty text.
class ResultResponse {
public:
    // Fails only when the root is not a JSON object (the body was no JSON, or an array or a plain
    // value); every field of the envelope falls back by itself otherwise.
    explicit ResultResponse(const Dravo::Json::JsonNode& root);
    // The bare envelope of an answer that carries nothing else; fails as well when the body is no JSON.
    explicit ResultResponse(std::string_view body) : ResultResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::optional<std::string>& Code() const { return code_; }
    const std::optional<std::string>& Status() const { return status_; }
    const std::optional<std::string>& Message() const { return message_; }

    bool IsSuccess() const { return status_ == "Success"; }
    bool IsResultError() const { return status_ == "Error"; }
    // No answer is ever a response error.
    bool IsError() const { return false; }

private:
    std::optional<std::string> code_;
    std::optional<std::string> status_;
    std::optional<std::string> message_;
};

}  // namespace Selvora::VxModule::Network::Response
