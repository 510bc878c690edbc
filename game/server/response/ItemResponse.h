#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Network::Response {

// An item and a count written as texts. No call answers with it.
class ItemResponse {
public:
    // Each text through ObjectExtends::ToInt (0 when absent or no number); a value that is not a
    // text stops the reading, logged, and the fields after it stay 0. Releases the node.
    explicit ItemResponse(Dravo::Json::JsonNode& node);

    std::int32_t ItemID = 0;
    std::int32_t Value = 0;
};

}  // namespace Selvora::VxModule::Network::Response
