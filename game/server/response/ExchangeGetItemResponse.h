#pragma once

#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/gacha/ExchangeItemData.h"
#include "game/data/users/UserBillingEpisodeData.h"
#include "game/data/users/UserExCoinData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/data/users/UserStillVoiceData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of one exchange: what the player now holds and the shop's lines.
class ExchangeGetItemResponse : public UserResponse {
public:
    // Fails when the body is not JSON or its root is not an object.
    explicit ExchangeGetItemResponse(std::string_view body)
        : ExchangeGetItemResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }
    const std::shared_ptr<const Database::Users::UserProssessionAvatarData>& UserProssessionAvatarData()
        const {
        return userProssessionAvatarData_;
    }
    const std::shared_ptr<const Database::Users::UserBillingEpisodeData>& UserBillingEpisodeData() const {
        return userBillingEpisodeData_;
    }
    const std::shared_ptr<const Database::Users::UserStillVoiceData>& UserStillVoiceData() const {
        return userStillVoiceData_;
    }
    const std::shared_ptr<const Database::Users::UserExCoinData>& UserExCoinData() const {
        return userExCoinData_;
    }
    const std::shared_ptr<const Database::ExchangeItemData>& ExchangeItemData() const {
        return exchangeItemData_;
    }

private:
    explicit ExchangeGetItemResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
    std::shared_ptr<const Database::Users::UserProssessionAvatarData> userProssessionAvatarData_;
    std::shared_ptr<const Database::Users::UserBillingEpisodeData> userBillingEpisodeData_;
    std::shared_ptr<const Database::Users::UserStillVoiceData> userStillVoiceData_;
    std::shared_ptr<const Database::Users::UserExCoinData> userExCoinData_;
    std::shared_ptr<const Database::ExchangeItemData> exchangeItemData_;
};

}  // namespace Selvora::VxModule::Network::Response
