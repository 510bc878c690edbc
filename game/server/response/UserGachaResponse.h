#pragma once

#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/GachaResultData.h"
#include "game/server/response/AcquiredItemsResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of a gacha draw: what the player now holds and the prizes of this draw.
class UserGachaResponse : public AcquiredItemsResponse {
public:
    // Fails when the body is not JSON or its root is not an object.
    explicit UserGachaResponse(std::string_view body) : UserGachaResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::GachaResultData>& GachaResultData() const { return gachaResultData_; }

private:
    explicit UserGachaResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::GachaResultData> gachaResultData_;
};

}  // namespace Selvora::VxModule::Network::Response
