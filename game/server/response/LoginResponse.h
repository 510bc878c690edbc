#pragma once

#include <string_view>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/answers/Distribution.h"
#include "game/data/answers/DistributionItem.h"
#include "game/server/response/LoginBonusResponse.h"
#include "game/server/response/PresentResponse.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network {

// The login answer: the profile with the next token, and what the home scene shows after login.
// Every list is empty when its key is absent or null: a missing present or bonus list read as one
// row would be a phantom present or a phantom bonus on the home screen. A key holding anything but
// an array makes the answer fail; a row never does (each logs its own reading error).
class LoginResponse : public Response::UserResponse {
public:
    explicit LoginResponse(std::string_view body) : LoginResponse(Dravo::Json::JsonNode::Parse(body)) {}

    std::vector<Response::PresentResponse> UserPresents;
    // The login bonuses granted by this login.
    std::vector<Response::LoginBonusResponse> UserLoginBonus;

    const std::vector<Database::Distribution>& Distributions() const { return distributions_; }
    const std::vector<Database::DistributionItem>& DistributionItems() const { return distributionItems_; }

private:
    explicit LoginResponse(const Dravo::Json::JsonNode& root);

    std::vector<Database::Distribution> distributions_;
    std::vector<Database::DistributionItem> distributionItems_;
};

}  // namespace Selvora::VxModule::Network
