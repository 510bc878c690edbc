#include "game/server/response/ExchangeGetItemResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

ExchangeGetItemResponse::ExchangeGetItemResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
    userProssessionAvatarData_ = ResponseReading::Shared<Database::Users::UserProssessionAvatarData>(root);
    userBillingEpisodeData_ = ResponseReading::Shared<Database::Users::UserBillingEpisodeData>(root);
    userStillVoiceData_ = ResponseReading::Shared<Database::Users::UserStillVoiceData>(root);
    userExCoinData_ = ResponseReading::Shared<Database::Users::UserExCoinData>(root);
    exchangeItemData_ = ResponseReading::Shared<Database::ExchangeItemData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
