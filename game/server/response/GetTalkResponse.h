#pragma once

#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/clubs/ClubTalkData.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network::Response {

// The talk choices the club offers, one per element of "Talks".
class GetTalkResponse : public ApiResponseBase {
public:
    // Fails when the body is not JSON or its root is not an object.
    explicit GetTalkResponse(std::string_view body) : GetTalkResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Empty when the answer has no "Talks" or it is null, and when "Talks" is no array (logged).
    const std::vector<Database::Clubs::ClubTalkData>& Talks() const { return talks_; }

private:
    explicit GetTalkResponse(const Dravo::Json::JsonNode& root);

    std::vector<Database::Clubs::ClubTalkData> talks_;
};

}  // namespace Selvora::VxModule::Network::Response
