#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/gacha/GachaResultData.h"
#include "game/server/response/AcquiredItemsResponse.h"

namespace Selvora::VxModule::Network::Response {

// The answer of a gacha draw: what the player now holds and the prizes of this draw.
class UserGachaResponse : public AcquiredItemsResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserProssessionAvatarData,
        Database::UserCollection::UserBillingEpisodeData,
        Database::UserCollection::UserStillVoiceData,
        Database::UserCollection::UserExCoinData,
        Database::UserCollection::GachaResultData};

    // Fails when the body is not JSON or its root is not an object.
    explicit UserGachaResponse(std::string_view body) : UserGachaResponse(Dravo::Json::JsonNode::Parse(body)) {}

    const std::shared_ptr<const Database::GachaResultData>& GachaResultData() const { return gachaResultData_; }

private:
    explicit UserGachaResponse(const Dravo::Json::JsonNode& root);

    std::shared_ptr<const Database::GachaResultData> gachaResultData_;
};

}  // namespace Selvora::VxModule::Network::Response
