/*
 * Declares the calls of a puzzle battle, from its start to a clear, a loss, a revival or a staff
 * recovery, as an interface and as the class that posts them. Each method takes its own request
 * type, which holds the path and fields, and gives back an observable of the reply. MethodBase
 * does the sending with the header, site path and client it is given.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/puzzle_games/ClearRequest.h"
#include "game/server/apis/puzzle_games/GameOverRequest.h"
#include "game/server/apis/puzzle_games/RevivalRequest.h"
#include "game/server/apis/puzzle_games/StaffRecoveryRequest.h"
#include "game/server/apis/puzzle_games/StartRequest.h"
#include "game/server/response/StageClearResponse.h"
#include "game/server/response/StringResponse.h"
#include "game/server/response/UserStaffItemResponse.h"
#include "game/server/response/UserStaffResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::PuzzleGames {

// The calls of the group, in the order of its call table.
class IPuzzleGame {
public:
    // Lets the owner of an IPuzzleGame pointer destroy the whole PuzzleGame, MethodBase part
    // included.
    virtual ~IPuzzleGame() = default;
    // Pure virtual, as are the calls below: another implementation must supply all five before it
    // can be created.
    virtual rx::Observable<Response::UserStaffResponse> StartAsObservable(
        const StartRequest& request) const = 0;
    virtual rx::Observable<Response::StageClearResponse> ClearAsObservable(
        const ClearRequest& request) const = 0;
    virtual rx::Observable<StringResponse> GameOverAsObservable(const GameOverRequest& request) const = 0;
    virtual rx::Observable<StringResponse> RevivalAsObservable(const RevivalRequest& request) const = 0;
    virtual rx::Observable<Response::UserStaffItemResponse> StaffRecoveryAsObservable(
        const StaffRecoveryRequest& request) const = 0;
};

// Posts to "api/puzzle_games/game_start", "game_clear", "game_over", "revival",
// "staff_recovery"; all indicated.
class PuzzleGame : public MethodBase, public IPuzzleGame {
public:
    // The by-value parameters are moved, so a caller that passes temporaries pays for no extra
    // string copy or reference count change.
    PuzzleGame(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
               std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::UserStaffResponse> StartAsObservable(const StartRequest& request) const override;
    rx::Observable<Response::StageClearResponse> ClearAsObservable(
        const ClearRequest& request) const override;
    rx::Observable<StringResponse> GameOverAsObservable(const GameOverRequest& request) const override;
    rx::Observable<StringResponse> RevivalAsObservable(const RevivalRequest& request) const override;
    rx::Observable<Response::UserStaffItemResponse> StaffRecoveryAsObservable(
        const StaffRecoveryRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::PuzzleGames
