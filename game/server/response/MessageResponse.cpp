/*
 * Builds the fixed-message answer: the base takes the root first, then the message container is
 * built from that same root.
 */
#include "game/server/response/MessageResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

MessageResponse::MessageResponse(const Dravo::Json::JsonNode& root) : ApiResponseBase(root) {
    userMessageData_ = Response::ResponseReading::Shared<Database::Users::UserMessageData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
