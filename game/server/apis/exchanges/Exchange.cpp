/*
 * Sends the three exchange requests through MethodBase, choosing for each one the reply type and
 * whether the post is indicated. The shop list takes the indicated post, while a shop's lines and
 * the exchange itself take the non-indicator one.
 */
#include "game/server/apis/exchanges/Exchange.h"

namespace Selvora::VxModule::Network::Apis::Exchanges {

rx::Observable<Response::ExchangeResponse> Exchange::ExchangeListAsObservable(
    const ExchangeListRequest& request) const {
    return PostAsObservable<Response::ExchangeResponse>(request);
}

rx::Observable<Response::ExchangeItemResponse> Exchange::ExchangeItemListAsObservable(
    const ExchangeItemRequest& request) const {
    return PostNonIndicatorAsObservable<Response::ExchangeItemResponse>(request);
}

rx::Observable<Response::ExchangeGetItemResponse> Exchange::ExchangeGetItemAsObservable(
    const GetItemRequest& request) const {
    return PostNonIndicatorAsObservable<Response::ExchangeGetItemResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Exchanges
