#include "game/server/response/UserAllResponse.h"

#include "game/server/response/ResponseReading.h"
#include "game/server/response/Store.h"

namespace Selvora::VxModule::Network::Response {

UserAllResponse::UserAllResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userCharacterData_ = ResponseReading::Shared<Database::Users::UserCharacterData>(root);
    userLevelData_ = ResponseReading::Shared<Database::Users::UserLevelData>(root);
    userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
    userStaffData_ = ResponseReading::Shared<Database::Users::UserStaffData>(root);
    userWorkData_ = ResponseReading::Shared<Database::Users::UserWorkData>(root);
    userPresentData_ = ResponseReading::Shared<Database::Users::UserPresentData>(root);
    userGameData_ = ResponseReading::Shared<Database::Users::UserGameData>(root);
    userProssessionAvatarData_ = ResponseReading::Shared<Database::Users::UserProssessionAvatarData>(root);
    userCharacterAvatarData_ = ResponseReading::Shared<Database::Users::UserCharacterAvatarData>(root);
    userMessageData_ = ResponseReading::Shared<Database::Users::UserMessageData>(root);
    userTalkData_ = ResponseReading::Shared<Database::Users::UserTalkData>(root);
    userOrderMissionData_ = ResponseReading::Shared<Database::Users::UserOrderMissionData>(root);
    userMissionCounterData_ = ResponseReading::Shared<Database::Users::UserMissionCounterData>(root);
    userBillingEpisodeData_ = ResponseReading::Shared<Database::Users::UserBillingEpisodeData>(root);
    userStillVoiceData_ = ResponseReading::Shared<Database::Users::UserStillVoiceData>(root);
    userExCoinData_ = ResponseReading::Shared<Database::Users::UserExCoinData>(root);
    userAdData_ = ResponseReading::Shared<Database::Users::UserAdData>(root);
}

void UserAllResponse::StoreInto(Database::UserDataManager& user) const { Store(user, *this); }

}  // namespace Selvora::VxModule::Network::Response
