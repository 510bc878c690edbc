#pragma once

#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/clubs/ClubQuestionData.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network::Response {

// The club's question, from the one object "Questions".
class GetQuestionResponse : public ApiResponseBase {
public:
    // Fails when the body is not JSON or its root is not an object.
    explicit GetQuestionResponse(std::string_view body)
        : GetQuestionResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Always there; an answer without "Questions" gives a record of defaults and a log line.
    const Database::Clubs::ClubQuestionData& Questions() const { return questions_; }

private:
    explicit GetQuestionResponse(const Dravo::Json::JsonNode& root);

    Database::Clubs::ClubQuestionData questions_;
};

}  // namespace Selvora::VxModule::Network::Response
