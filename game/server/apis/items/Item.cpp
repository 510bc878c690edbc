/*
 * Passes the purchase and present requests to the indicated post of MethodBase, each with the
 * reply type its caller will read from the observable.
 */
#include "game/server/apis/items/Item.h"

namespace Selvora::VxModule::Network::Apis::Items {

rx::Observable<Response::UserItemResponse> Item::BuyAsObservable(const BuyRequest& request) const {
    return PostAsObservable<Response::UserItemResponse>(request);
}

rx::Observable<Response::PresentDataResponse> Item::GetPresentAsObservable(
    const GetPresentRequest& request) const {
    return PostAsObservable<Response::PresentDataResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Items
