#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The player's spending this month, which the dia shop's monthly caps use.
class UserBillingDataResponse : public UserResponse {
public:
    // Fails as well when "UserMonthlyPrice" is absent, null or not a whole number within 32 bits:
    // a cap checked against a made-up 0 would let the player past it.
    explicit UserBillingDataResponse(std::string_view body)
        : UserBillingDataResponse(Dravo::Json::JsonNode::Parse(body)) {}

    std::int32_t UserMonthlyPrice() const { return userMonthlyPrice_; }

private:
    explicit UserBillingDataResponse(const Dravo::Json::JsonNode& root);

    std::int32_t userMonthlyPrice_ = 0;
};

}  // namespace Selvora::VxModule::Network::Response
