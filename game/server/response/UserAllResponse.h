/*
 * Turns one download body into the profile and seventeen read-only collections, then passes them
 * on to the user data holder. The public constructor parses the body and delegates to the private
 * one, which has the base read the profile, builds a single Collections block and aims seventeen
 * shared pointers into it. Callers either read single collections through the accessors or call
 * StoreInto for the whole set. Carries and Leaves split the seventeen into sixteen that are stored
 * and one that is not, so a further collection needs a place in one of them besides its block
 * member, pointer and accessor.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserCollections.h"
#include "game/data/manager/UserDataManager.h"
#include "game/data/users/UserAdData.h"
#include "game/data/users/UserBillingEpisodeData.h"
#include "game/data/users/UserCharacterAvatarData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserExCoinData.h"
#include "game/data/users/UserGameData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserLevelData.h"
#include "game/data/users/UserMessageData.h"
#include "game/data/users/UserMissionCounterData.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/data/users/UserPresentData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/data/users/UserStaffData.h"
#include "game/data/users/UserStillVoiceData.h"
#include "game/data/users/UserTalkData.h"
#include "game/data/users/UserWorkData.h"
#include "game/server/response/UserResponse.h"

namespace Selvora::VxModule::Network::Response {

// The all-data download of the login and of a new account: the profile and the player's
// seventeen collections, each empty when the answer left it out.
class UserAllResponse : public UserResponse {
public:
    // The collections Store replaces, in this order (Store.h).
    static constexpr std::array Carries{
        Database::UserCollection::UserLevelData,
        Database::UserCollection::UserCharacterData,
        Database::UserCollection::UserItemData,
        Database::UserCollection::UserStaffData,
        Database::UserCollection::UserWorkData,
        Database::UserCollection::UserPresentData,
        Database::UserCollection::UserGameData,
        Database::UserCollection::UserProssessionAvatarData,
        Database::UserCollection::UserMessageData,
        Database::UserCollection::UserTalkData,
        Database::UserCollection::UserOrderMissionData,
        Database::UserCollection::UserMissionCounterData,
        Database::UserCollection::UserBillingEpisodeData,
        Database::UserCollection::UserStillVoiceData,
        Database::UserCollection::UserExCoinData,
        Database::UserCollection::UserAdData};
    // The login keeps the costumes worn out of the holder: the client's own choice stands.
    static constexpr std::array Leaves{Database::UserCollection::UserCharacterAvatarData};

    // Fails when the body is not JSON or its root is not an object.
    explicit UserAllResponse(std::string_view body) : UserAllResponse(Dravo::Json::JsonNode::Parse(body)) {}

    // Merges the profile (and its token) and replaces the sixteen collections of the records
    // download, in the order the title stores them.
    void StoreInto(Database::UserDataManager& user) const;

    // This and the accessors below return a reference to the response's own pointer, which is set
    // by the time construction ends. The reference is good only while the response lives; copy the
    // pointer to keep the collection longer.
    const std::shared_ptr<const Database::Users::UserCharacterData>& UserCharacterData() const {
        return userCharacterData_;
    }
    // Stored first though read second: Carries sets the order of storing, the Collections block
    // the order of reading, and the two differ here.
    const std::shared_ptr<const Database::Users::UserLevelData>& UserLevelData() const {
        return userLevelData_;
    }
    // The accessors bear the names of the collection types, so inside the class the bare name
    // means the function, and the type has to keep its Database::Users qualifier.
    const std::shared_ptr<const Database::Users::UserItemData>& UserItemData() const { return userItemData_; }
    const std::shared_ptr<const Database::Users::UserStaffData>& UserStaffData() const {
        return userStaffData_;
    }
    const std::shared_ptr<const Database::Users::UserWorkData>& UserWorkData() const { return userWorkData_; }
    const std::shared_ptr<const Database::Users::UserPresentData>& UserPresentData() const {
        return userPresentData_;
    }
    const std::shared_ptr<const Database::Users::UserGameData>& UserGameData() const { return userGameData_; }
    const std::shared_ptr<const Database::Users::UserProssessionAvatarData>& UserProssessionAvatarData()
        const {
        return userProssessionAvatarData_;
    }
    // The way to the costumes worn as the server has them: the collection is read like the others,
    // but StoreInto does not put it into the holder.
    const std::shared_ptr<const Database::Users::UserCharacterAvatarData>& UserCharacterAvatarData() const {
        return userCharacterAvatarData_;
    }
    const std::shared_ptr<const Database::Users::UserMessageData>& UserMessageData() const {
        return userMessageData_;
    }
    const std::shared_ptr<const Database::Users::UserTalkData>& UserTalkData() const { return userTalkData_; }
    const std::shared_ptr<const Database::Users::UserOrderMissionData>& UserOrderMissionData() const {
        return userOrderMissionData_;
    }
    const std::shared_ptr<const Database::Users::UserMissionCounterData>& UserMissionCounterData() const {
        return userMissionCounterData_;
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
    const std::shared_ptr<const Database::Users::UserAdData>& UserAdData() const { return userAdData_; }

private:
    // The seventeen collections in one allocation, each read from the whole root in this order;
    // the pointers below share the block's ownership (aliasing), so a held collection keeps the
    // block alive, its siblings' rows included, until the last of them is let go.
    struct Collections {
        // Needs the root only as a source to read from; the block has no member that refers back
        // to it.
        explicit Collections(const Dravo::Json::JsonNode& root);

        // Held by value, so each collection keeps a fixed address for as long as the block lives,
        // which the aliasing pointers rely on. Members are built in the order they are declared,
        // whatever the initializer list says, so moving one changes the order of reading.
        Database::Users::UserCharacterData userCharacterData;
        Database::Users::UserLevelData userLevelData;
        Database::Users::UserItemData userItemData;
        Database::Users::UserStaffData userStaffData;
        Database::Users::UserWorkData userWorkData;
        Database::Users::UserPresentData userPresentData;
        Database::Users::UserGameData userGameData;
        Database::Users::UserProssessionAvatarData userProssessionAvatarData;
        // Part of the block although it is listed in Leaves: dropping it here would leave its
        // pointer and accessor with nothing to point to.
        Database::Users::UserCharacterAvatarData userCharacterAvatarData;
        Database::Users::UserMessageData userMessageData;
        Database::Users::UserTalkData userTalkData;
        Database::Users::UserOrderMissionData userOrderMissionData;
        Database::Users::UserMissionCounterData userMissionCounterData;
        Database::Users::UserBillingEpisodeData userBillingEpisodeData;
        Database::Users::UserStillVoiceData userStillVoiceData;
        Database::Users::UserExCoinData userExCoinData;
        Database::Users::UserAdData userAdData;
    };

    // Private, so outside code has to start from a body. The root is a temporary of the public
    // constructor and lasts until this one has returned.
    explicit UserAllResponse(const Dravo::Json::JsonNode& root);

    // Empty until the private constructor's body runs, then all seventeen share one count. With
    // the constructor's local owner gone it stands at 17; letting go of sixteen leaves it at 1 and
    // the block, with all its rows, still in memory. The pointers are to const, so whoever shares
    // a collection can't change it for the others.
    std::shared_ptr<const Database::Users::UserCharacterData> userCharacterData_;
    std::shared_ptr<const Database::Users::UserLevelData> userLevelData_;
    std::shared_ptr<const Database::Users::UserItemData> userItemData_;
    std::shared_ptr<const Database::Users::UserStaffData> userStaffData_;
    std::shared_ptr<const Database::Users::UserWorkData> userWorkData_;
    std::shared_ptr<const Database::Users::UserPresentData> userPresentData_;
    std::shared_ptr<const Database::Users::UserGameData> userGameData_;
    std::shared_ptr<const Database::Users::UserProssessionAvatarData> userProssessionAvatarData_;
    // Holds its share of the block like the rest, so keeping only this one also keeps the sixteen
    // stored collections' first rows in memory.
    std::shared_ptr<const Database::Users::UserCharacterAvatarData> userCharacterAvatarData_;
    std::shared_ptr<const Database::Users::UserMessageData> userMessageData_;
    std::shared_ptr<const Database::Users::UserTalkData> userTalkData_;
    std::shared_ptr<const Database::Users::UserOrderMissionData> userOrderMissionData_;
    std::shared_ptr<const Database::Users::UserMissionCounterData> userMissionCounterData_;
    std::shared_ptr<const Database::Users::UserBillingEpisodeData> userBillingEpisodeData_;
    std::shared_ptr<const Database::Users::UserStillVoiceData> userStillVoiceData_;
    std::shared_ptr<const Database::Users::UserExCoinData> userExCoinData_;
    std::shared_ptr<const Database::Users::UserAdData> userAdData_;
};

}  // namespace Selvora::VxModule::Network::Response
