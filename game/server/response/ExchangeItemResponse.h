#pragma once

#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/ExchangeItemData.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network::Response {

// The lines of one exchange shop.
class ExchangeItemResponse : public ApiResponseBase {
public:
    // Fails when the body is not JSON or its root is not an object.
    explicit ExchangeItemResponse(std::string_view body)
        : ExchangeItemResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::ExchangeItemData>& ExchangeItemData() const {
        return exchangeItemData_;
    }

private:
    explicit ExchangeItemResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::ExchangeItemData> exchangeItemData_;
};

}  // namespace Selvora::VxModule::Network::Response
