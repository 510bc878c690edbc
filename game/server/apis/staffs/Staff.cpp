/*
 * Implements the staff calls as thin forwards to the posting helper inherited from the base class.
 * Each method fixes the response type as the template argument, while the request object carries
 * its own path and fields, so no route appears here.
 */
#include "game/server/apis/staffs/Staff.h"

namespace Selvora::VxModule::Network::Apis::Staffs {

rx::Observable<Response::UserStaffResponse> Staff::BuyAsObservable(const BuyRequest& request) const {
    return PostAsObservable<Response::UserStaffResponse>(request);
}

rx::Observable<Response::UserStaffMissionResponse> Staff::LevelUpAsObservable(
    const LevelUpRequest& request) const {
    return PostAsObservable<Response::UserStaffMissionResponse>(request);
}

rx::Observable<Response::UserStaffItemResponse> Staff::LimitBreakAsObservable(
    const LimitBreakRequest& request) const {
    return PostAsObservable<Response::UserStaffItemResponse>(request);
}

rx::Observable<Response::UserStaffItemResponse> Staff::CharacteristicUpAsObservable(
    const CharacteristicUpRequest& request) const {
    return PostAsObservable<Response::UserStaffItemResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Staffs
