#pragma once

#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/ExchangeItemData.h"
#include "game/server/response/AcquiredItemsResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of one exchange: what the player now holds and the shop's lines.
class ExchangeGetItemResponse : public AcquiredItemsResponse {
public:
    // Fails when the body is not JSON or its root is not an object.
    explicit ExchangeGetItemResponse(std::string_view body) : ExchangeGetItemResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::ExchangeItemData>& ExchangeItemData() const { return exchangeItemData_; }

private:
    explicit ExchangeGetItemResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::ExchangeItemData> exchangeItemData_;
};

}  // namespace Selvora::VxModule::Network::Response
