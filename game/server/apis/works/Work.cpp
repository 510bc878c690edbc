/*
 * Sends the four works requests through the inherited PostAsObservable, where the template
 * argument names the type each answer arrives as.
 */
#include "game/server/apis/works/Work.h"

namespace Selvora::VxModule::Network::Apis::Works {

rx::Observable<Response::WorkResponse> Work::BuyAsObservable(const BuyRequest& request) const {
    return PostAsObservable<Response::WorkResponse>(request);
}

rx::Observable<Response::UserStaffResponse> Work::ConsignAsObservable(const ConsignRequest& request) const {
    return PostAsObservable<Response::UserStaffResponse>(request);
}

rx::Observable<Response::WorkRecompenseResponse> Work::RecompenseAsObservable(
    const RecompenseRequest& request) const {
    return PostAsObservable<Response::WorkRecompenseResponse>(request);
}

rx::Observable<Response::UserStaffResponse> Work::UseItemAsObservable(const UseItemRequest& request) const {
    // Using an item answers with the same type as consigning, so a caller can handle both results
    // through one UserStaffResponse path.
    return PostAsObservable<Response::UserStaffResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Works
