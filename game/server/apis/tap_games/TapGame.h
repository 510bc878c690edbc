/*
 * Offers the two calls of a tapping game through an interface and a class that posts them. The
 * start answers with a plain string response, the end with a response type of its own.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/tap_games/EndRequest.h"
#include "game/server/apis/tap_games/StartRequest.h"
#include "game/server/response/StringResponse.h"
#include "game/server/response/TapGameResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::TapGames {

// The calls of the group, in the order of its call table.
class ITapGame {
public:
    virtual ~ITapGame() = default;
    // Fill the request's identity and token before the call, because its GetPostDictionary throws
    // while either is absent.
    virtual rx::Observable<StringResponse> StartAsObservable(const StartRequest& request) const = 0;
    // Besides the identity and token, GetItems must be set, if only to an empty string.
    virtual rx::Observable<Response::TapGameResponse> EndAsObservable(const EndRequest& request) const = 0;
};

// Posts to "api/tap_games/game_start", "api/tap_games/game_end"; both indicated.
class TapGame : public MethodBase, public ITapGame {
public:
    TapGame(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
            std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<StringResponse> StartAsObservable(const StartRequest& request) const override;
    rx::Observable<Response::TapGameResponse> EndAsObservable(const EndRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::TapGames
