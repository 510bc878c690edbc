/*
 * Sends the order mission receipt through MethodBase's indicated post and types the reply as
 * OrderMissionResponse.
 */
#include "game/server/apis/missions/Mission.h"

namespace Selvora::VxModule::Network::Apis::Missions {

rx::Observable<Response::OrderMissionResponse> Mission::ReceiptAsObservable(
    const OrderMissionReceiptRequest& request) const {
    return PostAsObservable<Response::OrderMissionResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Missions
