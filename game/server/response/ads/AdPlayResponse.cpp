/*
 * Reads the presents and the ad state of a watched video's answer; the order in which they are
 * stored comes from Carries, not from here.
 */
#include "game/server/response/ads/AdPlayResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response::Ads {

AdPlayResponse::AdPlayResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userPresentData_ = Response::ResponseReading::Shared<Database::Users::UserPresentData>(root);
    userAdData_ = Response::ResponseReading::Shared<Database::Users::UserAdData>(root);
}

}  // namespace Selvora::VxModule::Network::Response::Ads
