/*
 * Adds the prizes of the draw to what the acquired-items base has already read from the same root.
 */
#include "game/server/response/UserGachaResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

UserGachaResponse::UserGachaResponse(const Dravo::Json::JsonNode& root) : AcquiredItemsResponse(root) {
    gachaResultData_ = ResponseReading::Shared<Database::GachaResultData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
