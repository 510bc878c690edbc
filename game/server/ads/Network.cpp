/*
 * Supplies the base show, which ignores the placement and does not check readiness.
 */
#include "game/server/ads/Network.h"

#include "platform/rx/observables/Return.h"

namespace Common::Ads {

rx::Observable<rx::Unit> Network::ShowRewardVideoAsObservable(const std::string& placement) {
    (void)placement;
    return rx::Return(rx::Unit{});
}

}  // namespace Common::Ads
