/*
 * Builds the shared, read-only record of a shop's lines from the root after the base class has
 * read it.
 */
#include "game/server/response/ExchangeItemResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

ExchangeItemResponse::ExchangeItemResponse(const Dravo::Json::JsonNode& root) : ApiResponseBase(root) {
    exchangeItemData_ = ResponseReading::Shared<Database::ExchangeItemData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
