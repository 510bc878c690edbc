/*
 * Forwards the start and the end of a tapping game to the inherited posting helper, choosing only
 * the type of each reply.
 */
#include "game/server/apis/tap_games/TapGame.h"

namespace Selvora::VxModule::Network::Apis::TapGames {

rx::Observable<StringResponse> TapGame::StartAsObservable(const StartRequest& request) const {
    return PostAsObservable<StringResponse>(request);
}

rx::Observable<Response::TapGameResponse> TapGame::EndAsObservable(const EndRequest& request) const {
    return PostAsObservable<Response::TapGameResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::TapGames
