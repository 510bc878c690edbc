/*
 * Hands both episode requests to the shared post of MethodBase; the request brings path and
 * fields, the template argument names the reply type.
 */
#include "game/server/apis/episodes/Episode.h"

namespace Selvora::VxModule::Network::Apis::Episodes {

rx::Observable<StringResponse> Episode::BuyAsObservable(const BuyRequest& request) const {
    return PostAsObservable<StringResponse>(request);
}

rx::Observable<StringResponse> Episode::PlayAsObservable(const PlayRequest& request) const {
    return PostAsObservable<StringResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Episodes
