/*
 * Adds the shop's lines to what the acquired-items base class reads, both from the one parsed
 * root.
 */
#include "game/server/response/ExchangeGetItemResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

ExchangeGetItemResponse::ExchangeGetItemResponse(const Dravo::Json::JsonNode& root) : AcquiredItemsResponse(root) {
    exchangeItemData_ = ResponseReading::Shared<Database::ExchangeItemData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
