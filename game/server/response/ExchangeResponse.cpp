/*
 * Builds the shared, read-only record of the shops from the root the base class has just read.
 */
#include "game/server/response/ExchangeResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

ExchangeResponse::ExchangeResponse(const Dravo::Json::JsonNode& root) : ApiResponseBase(root) {
    exchangeData_ = ResponseReading::Shared<Database::ExchangeData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
