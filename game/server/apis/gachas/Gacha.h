/*
 * Declares the gacha calls twice, as an abstract interface and as the class that posts them.
 * Callers can hold an IGacha and stay unaware of the HTTP client, which the concrete class passes
 * on to MethodBase.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/gachas/GachaExecutionRequest.h"
#include "game/server/apis/gachas/GachaListRequest.h"
#include "game/server/response/GachaResponse.h"
#include "game/server/response/UserGachaResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Gachas {

// The group's calls, in the order of its call table.
class IGacha {
public:
    // Virtual, so that deleting a Gacha through an IGacha pointer also runs the MethodBase part's
    // destructor.
    virtual ~IGacha() = default;
    virtual rx::Observable<Response::GachaResponse> GachaListAsObservable(
        const GachaListRequest& request) const = 0;
    virtual rx::Observable<Response::UserGachaResponse> ExecutionAsObservable(
        const GachaExecutionRequest& request) const = 0;
};

// The gacha line-up (indicated) and the draw (quiet).
class Gacha : public MethodBase, public IGacha {
public:
    // Keeps nothing itself: the shared header, the path and the client are moved on to MethodBase.
    Gacha(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::GachaResponse> GachaListAsObservable(
        const GachaListRequest& request) const override;

    // Quiet: no loading or connection-error dialog.
    rx::Observable<Response::UserGachaResponse> ExecutionAsObservable(
        const GachaExecutionRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Gachas
