/*
 * Builds the line-up from the root itself, where the day check looks under "Gachas".
 */
#include "game/server/response/GachaResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

GachaResponse::GachaResponse(const Dravo::Json::JsonNode& root) : ApiResponseBase(root) {
    gachaData_ = ResponseReading::Shared<Database::GachaData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
