/*
 * Forwards the tutorial's account request to the inherited posting helper and types the reply as a
 * string response.
 */
#include "game/server/apis/tutorials/Tutorial.h"

namespace Selvora::VxModule::Network::Apis::Tutorials {

rx::Observable<Network::StringResponse> Tutorial::StartAsObservable(const StartRequest& request) const {
    return PostAsObservable<Network::StringResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Tutorials
