#pragma once

#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/ExchangeData.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network::Response {

// The exchange list's answer: the shops.
class ExchangeResponse : public ApiResponseBase {
public:
    // Fails when the body is not JSON or its root is not an object.
    explicit ExchangeResponse(std::string_view body) : ExchangeResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::ExchangeData>& ExchangeData() const { return exchangeData_; }

private:
    explicit ExchangeResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::ExchangeData> exchangeData_;
};

}  // namespace Selvora::VxModule::Network::Response
