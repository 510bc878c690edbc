/*
 * Sends the two costume calls through the inherited PostAsObservable; the template argument fixes
 * the response type, and the request brings the path and fields.
 */
#include "game/server/apis/avatars/Avatar.h"

namespace Selvora::VxModule::Network::Apis::Avatars {

rx::Observable<Response::AvatarBuyResponse> Avatar::BuyAsObservable(const BuyRequest& request) const {
    return PostAsObservable<Response::AvatarBuyResponse>(request);
}

rx::Observable<Response::AvatarCreateResponse> Avatar::CreatingAsObservable(
    const CreatingRequest& request) const {
    return PostAsObservable<Response::AvatarCreateResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Avatars
