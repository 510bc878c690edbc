/*
 * Builds the question in place from the node under "Questions", after the base class.
 */
#include "game/server/response/GetQuestionResponse.h"

namespace Selvora::VxModule::Network::Response {

GetQuestionResponse::GetQuestionResponse(const Dravo::Json::JsonNode& root)
    : ApiResponseBase(root), questions_(root["Questions"]) {}

}  // namespace Selvora::VxModule::Network::Response
