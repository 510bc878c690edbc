/*
 * Reads the all-data answer into one shared block and points the response's seventeen members into
 * it. The base takes the profile first, then the block's constructor reads the collections, and
 * StoreInto later hands the finished response to the holder.
 */
#include "game/server/response/UserAllResponse.h"

#include "game/server/response/Store.h"

namespace Selvora::VxModule::Network::Response {

// Each member gets the whole root, not a node of its own, and finds its rows there. The list
// follows the struct's declaration order, which is what decides the order of reading.
UserAllResponse::Collections::Collections(const Dravo::Json::JsonNode& root)
    : userCharacterData(root),
      userLevelData(root),
      userItemData(root),
      userStaffData(root),
      userWorkData(root),
      userPresentData(root),
      userGameData(root),
      userProssessionAvatarData(root),
      userCharacterAvatarData(root),
      userMessageData(root),
      userTalkData(root),
      userOrderMissionData(root),
      userMissionCounterData(root),
      userBillingEpisodeData(root),
      userStillVoiceData(root),
      userExCoinData(root),
      userAdData(root) {}

// The profile is read before the collections, as the log lines of a bad answer come.
UserAllResponse::UserAllResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    // If one collection throws here, the block is undone and no response comes to exist.
    const auto collections = std::make_shared<const Collections>(root);
    // The first argument is the owner to count, the second the address handed out; no rows are
    // copied.
    userCharacterData_ = {collections, &collections->userCharacterData};
    userLevelData_ = {collections, &collections->userLevelData};
    userItemData_ = {collections, &collections->userItemData};
    userStaffData_ = {collections, &collections->userStaffData};
    userWorkData_ = {collections, &collections->userWorkData};
    userPresentData_ = {collections, &collections->userPresentData};
    userGameData_ = {collections, &collections->userGameData};
    userProssessionAvatarData_ = {collections, &collections->userProssessionAvatarData};
    userCharacterAvatarData_ = {collections, &collections->userCharacterAvatarData};
    userMessageData_ = {collections, &collections->userMessageData};
    userTalkData_ = {collections, &collections->userTalkData};
    userOrderMissionData_ = {collections, &collections->userOrderMissionData};
    userMissionCounterData_ = {collections, &collections->userMissionCounterData};
    userBillingEpisodeData_ = {collections, &collections->userBillingEpisodeData};
    userStillVoiceData_ = {collections, &collections->userStillVoiceData};
    userExCoinData_ = {collections, &collections->userExCoinData};
    userAdData_ = {collections, &collections->userAdData};
}

// Store.h is included here and not in the header, so callers of StoreInto don't depend on it.
void UserAllResponse::StoreInto(Database::UserDataManager& user) const { Store(user, *this); }

}  // namespace Selvora::VxModule::Network::Response
