/*
 * Reads the envelope, then the account identity if one was sent.
 */
#include "game/server/response/TakeOverResponse.h"

namespace Selvora::VxModule::Network::Response {

TakeOverResponse::TakeOverResponse(const Dravo::Json::JsonNode& root) : ApiResponseBase(root) {
    const Dravo::Json::JsonNode takeOver = root["TakeOver"];
    // The test keeps takeOverData_ empty instead of building it from null.
    if (!takeOver.IsNull()) takeOverData_.emplace(takeOver);
}

}  // namespace Selvora::VxModule::Network::Response
