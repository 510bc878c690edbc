/*
 * Sends the two gacha requests through MethodBase: the line-up with the indicated post, the draw
 * with the non-indicator one, each with its own reply type.
 */
#include "game/server/apis/gachas/Gacha.h"

namespace Selvora::VxModule::Network::Apis::Gachas {

rx::Observable<Response::GachaResponse> Gacha::GachaListAsObservable(const GachaListRequest& request) const {
    return PostAsObservable<Response::GachaResponse>(request);
}

rx::Observable<Response::UserGachaResponse> Gacha::ExecutionAsObservable(
    const GachaExecutionRequest& request) const {
    return PostNonIndicatorAsObservable<Response::UserGachaResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Gachas
