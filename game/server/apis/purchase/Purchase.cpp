/*
 * Sends a store receipt through MethodBase's indicated post; the reply arrives as a
 * UserLevelResponse, not a plain string.
 */
#include "game/server/apis/purchase/Purchase.h"

namespace VxModule::Network::Apis::Purchase {

rx::Observable<Selvora::VxModule::Network::Response::UserLevelResponse> Purchase::ReceiptAsObservable(
    const ReceiptRequest& request) const {
    return PostAsObservable<Selvora::VxModule::Network::Response::UserLevelResponse>(request);
}

}  // namespace VxModule::Network::Apis::Purchase
