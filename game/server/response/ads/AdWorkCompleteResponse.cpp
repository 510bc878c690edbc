/*
 * Reads the ad state and the staff after a video has completed a work, each into its own shared
 * collection, following the base's read.
 */
#include "game/server/response/ads/AdWorkCompleteResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response::Ads {

AdWorkCompleteResponse::AdWorkCompleteResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userAdData_ = Response::ResponseReading::Shared<Database::Users::UserAdData>(root);
    userStaffData_ = Response::ResponseReading::Shared<Database::Users::UserStaffData>(root);
}

}  // namespace Selvora::VxModule::Network::Response::Ads
