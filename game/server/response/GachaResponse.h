#pragma once

#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/GachaData.h"
#include "game/server/response/ApiResponseBase.h"

namespace Selvora::VxModule::Network::Response {

// The gacha list's answer: the line-up.
class GachaResponse : public ApiResponseBase {
public:
    // Fails when the body is not JSON or its root is not an object.
    explicit GachaResponse(std::string_view body) : GachaResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::GachaData>& GachaData() const { return gachaData_; }

private:
    explicit GachaResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::GachaData> gachaData_;
};

}  // namespace Selvora::VxModule::Network::Response
