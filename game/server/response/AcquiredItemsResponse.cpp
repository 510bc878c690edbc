/*
 * Reads the five collections of an item-granting answer from the root that UserResponse has
 * already read.
 */
#include "game/server/response/AcquiredItemsResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response {

// The base is built first, then the members are filled in the order of Carries. An exception from
// any read leaves no response object behind.
AcquiredItemsResponse::AcquiredItemsResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userItemData_ = ResponseReading::Shared<Database::Users::UserItemData>(root);
    userProssessionAvatarData_ = ResponseReading::Shared<Database::Users::UserProssessionAvatarData>(root);
    userBillingEpisodeData_ = ResponseReading::Shared<Database::Users::UserBillingEpisodeData>(root);
    userStillVoiceData_ = ResponseReading::Shared<Database::Users::UserStillVoiceData>(root);
    userExCoinData_ = ResponseReading::Shared<Database::Users::UserExCoinData>(root);
}

}  // namespace Selvora::VxModule::Network::Response
