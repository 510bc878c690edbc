/*
 * Passes the five puzzle requests to the indicated post of MethodBase. The methods keep no state
 * between calls, so nothing here ties a clear, loss or revival to an earlier start; the caller
 * sets that order. Game over and revival share the plain StringResponse, the others have typed
 * replies.
 */
#include "game/server/apis/puzzle_games/PuzzleGame.h"

namespace Selvora::VxModule::Network::Apis::PuzzleGames {

rx::Observable<Response::UserStaffResponse> PuzzleGame::StartAsObservable(const StartRequest& request) const {
    return PostAsObservable<Response::UserStaffResponse>(request);
}

rx::Observable<Response::StageClearResponse> PuzzleGame::ClearAsObservable(
    const ClearRequest& request) const {
    return PostAsObservable<Response::StageClearResponse>(request);
}

rx::Observable<StringResponse> PuzzleGame::GameOverAsObservable(const GameOverRequest& request) const {
    return PostAsObservable<StringResponse>(request);
}

rx::Observable<StringResponse> PuzzleGame::RevivalAsObservable(const RevivalRequest& request) const {
    return PostAsObservable<StringResponse>(request);
}

rx::Observable<Response::UserStaffItemResponse> PuzzleGame::StaffRecoveryAsObservable(
    const StaffRecoveryRequest& request) const {
    return PostAsObservable<Response::UserStaffItemResponse>(request);
}

}  // namespace Selvora::VxModule::Network::Apis::PuzzleGames
