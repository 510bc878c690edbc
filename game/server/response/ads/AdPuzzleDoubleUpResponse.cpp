/*
 * Reads the ad state and the items after a doubled puzzle result, each into its own shared
 * collection, once the base has read the root.
 */
#include "game/server/response/ads/AdPuzzleDoubleUpResponse.h"

#include "game/server/response/ResponseReading.h"

namespace Selvora::VxModule::Network::Response::Ads {

AdPuzzleDoubleUpResponse::AdPuzzleDoubleUpResponse(const Dravo::Json::JsonNode& root) : UserResponse(root) {
    userAdData_ = Response::ResponseReading::Shared<Database::Users::UserAdData>(root);
    userItemData_ = Response::ResponseReading::Shared<Database::Users::UserItemData>(root);
}

}  // namespace Selvora::VxModule::Network::Response::Ads
