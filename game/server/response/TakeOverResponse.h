#pragma once

#include <optional>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/answers/TakeOverData.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network::Response {

// The answer of a take-over: the envelope (no profile) and the identity of the account taken over.
class TakeOverResponse : public ApiResponseBase {
public:
    explicit TakeOverResponse(std::string_view body) : TakeOverResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Absent when the answer has no "TakeOver" or it is null.
    const std::optional<Database::TakeOverData>& TakeOverData() const { return takeOverData_; }

private:
    explicit TakeOverResponse(const Dravo::Json::JsonNode& root);

    std::optional<Database::TakeOverData> takeOverData_;
};

}  // namespace Selvora::VxModule::Network::Response
