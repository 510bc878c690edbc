/*
 * Each call hands its request to the inherited PostAsObservable and names its response type as the
 * template argument, the only thing that differs between the bodies.
 */
#include "game/server/apis/ad/Ad.h"

namespace Selvora::VxModule::Network::Apis::Ad {

rx::Observable<Response::ResultResponse> Ad::CheckAsObservable(const CheckPlayRequest& request) const {
    return PostAsObservable<Response::ResultResponse>(request);
}

rx::Observable<Response::Ads::AdPlayResponse> Ad::PlayAsObservable(const PlayRequest& request) const {
    return PostAsObservable<Response::Ads::AdPlayResponse>(request);
}

// The request brings its own path, "api/works/ad_comp", so this call does not go under "api/ads"
// like PlayAsObservable.
rx::Observable<Response::Ads::AdWorkCompleteResponse> Ad::WorkCompleteAsObservable(
    const WorkCompleteRequest& request) const {
    return PostAsObservable<Response::Ads::AdWorkCompleteResponse>(request);
}

rx::Observable<Response::Ads::AdPuzzleDoubleUpResponse> Ad::PuzzleDoubleUpAsObservable(
    const PuzzleDoubleUpRequest& request) const {
    return PostAsObservable<Response::Ads::AdPuzzleDoubleUpResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Ad
