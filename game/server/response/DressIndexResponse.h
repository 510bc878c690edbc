#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/server/response/ApiResponseBase.h"
#include "game/server/response/Costume.h"

namespace Selvora::VxModule::Network::Response {

// The 3D parts of one costume, one Costume per entry of the object "Costumes", in its key order.
class DressIndexResponse : public ApiResponseBase {
public:
    // Fails as well when "Costumes" is there but no object, or one of its entries cannot be read
    // as a Costume.
    explicit DressIndexResponse(std::string_view body)
        : DressIndexResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // No list when the answer has no "Costumes" or it is null; {} gives an empty one.
    const std::optional<std::vector<Costume>>& Costumes() const { return costumes_; }

private:
    explicit DressIndexResponse(const Dravo::Json::JsonNode& root);

    std::optional<std::vector<Costume>> costumes_;
};

}  // namespace Selvora::VxModule::Network::Response
