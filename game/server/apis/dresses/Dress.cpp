/*
 * Sends the dress index call through the inherited PostAsObservable, with DressIndexResponse as
 * the response type.
 */
#include "game/server/apis/dresses/Dress.h"

namespace Selvora::VxModule::Network::Apis::Dresses {

rx::Observable<Response::DressIndexResponse> Dress::IndexAsObservable(const IndexRequest& request) const {
    return PostAsObservable<Response::DressIndexResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Dresses
