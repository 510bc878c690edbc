/*
 * Sends the master download through the indicated post of MethodBase and types the reply as
 * MasterResponse.
 */
#include "game/server/apis/masters/Master.h"

namespace Selvora::VxModule::Network::Apis::Masters {

rx::Observable<Response::MasterResponse> Master::DownloadAsObservable(const DownloadRequest& request) const {
    return PostAsObservable<Response::MasterResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::Masters
