/*
 * Serves as a base for answers that bring several user collections at once. A derived response
 * passes its parsed root to the protected constructor, which fills one shared pointer per
 * collection, and the getters hand these out. Carries names the same five collections for Store,
 * so the list, the members and the constructor's reads have to be changed together.
 */
#pragma once

#include <array>
#include <memory>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/users/UserBillingEpisodeData.h"
#include "game/data/users/UserExCoinData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/data/users/UserStillVoiceData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// What an answer that hands the player things (an exchange, a gacha draw) says the player now
// holds: items, owned costumes, extra episodes, stills and voices, exchange coins.
class AcquiredItemsResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserProssessionAvatarData,
        Database::UserCollection::UserBillingEpisodeData,
        Database::UserCollection::UserStillVoiceData,
        Database::UserCollection::UserExCoinData};

    // Returns a reference to the member, valid only while the response lives; copy the pointer to
    // keep the collection longer. The getter has the same name as its type, which is why types are
    // written with their namespace in this class.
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

protected:
    // Takes a parsed root, not the body text, so a derived response can read its own keys without
    // parsing again.
    explicit AcquiredItemsResponse(const Dravo::Json::JsonNode& root);

private:
    // The pointers are null until the constructor's body assigns them. The collections are const,
    // so nobody sharing one can change it through these pointers.
    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
    std::shared_ptr<const Database::Users::UserProssessionAvatarData> userProssessionAvatarData_;
    std::shared_ptr<const Database::Users::UserBillingEpisodeData> userBillingEpisodeData_;
    std::shared_ptr<const Database::Users::UserStillVoiceData> userStillVoiceData_;
    std::shared_ptr<const Database::Users::UserExCoinData> userExCoinData_;
};

}  // namespace Selvora::VxModule::Network::Response
