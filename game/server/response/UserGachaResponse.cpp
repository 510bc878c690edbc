#include "game/server/response/UserGachaResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

UserGachaResponse::UserGachaResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
    userProssessionAvatarData_ = ResponseReading::Shared<Database::Users::UserProssessionAvatarData>(root);
    userBillingEpisodeData_ = ResponseReading::Shared<Database::Users::UserBillingEpisodeData>(root);
    userStillVoiceData_ = ResponseReading::Shared<Database::Users::UserStillVoiceData>(root);
    userExCoinData_ = ResponseReading::Shared<Database::Users::UserExCoinData>(root);
    gachaResultData_ = ResponseReading::Shared<Database::GachaResultData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
