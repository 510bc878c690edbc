#pragma once

#include <cstdint>

#include "framework/core/json/JsonNode.h"

namespace Selvora::VxModule::Network::Response {

// One login bonus granted by this login, from an element of the login answer's "UserLoginBonus".
// The first field that cannot be read is logged; it and the fields after it stay 0.
class LoginBonusResponse {
public:
    explicit LoginBonusResponse(Dravo::Json::JsonNode& node);

    std::int32_t LoginBonusID = 0;
    std::int32_t LoginBonusItemID = 0;
    std::int32_t LoginCount = 0;

    bool IsReadCompleted() const { return readCompleted_; }

private:
    bool readCompleted_ = false;
};

}  // namespace Selvora::VxModule::Network::Response
