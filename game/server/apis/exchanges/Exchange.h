#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/exchanges/ExchangeItemRequest.h"
#include "game/server/apis/exchanges/ExchangeListRequest.h"
#include "game/server/apis/exchanges/GetItemRequest.h"
#include "game/server/response/ExchangeGetItemResponse.h"
#include "game/server/response/ExchangeItemResponse.h"
#include "game/server/response/ExchangeResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Exchanges {

// The group's calls, in the order of its call table.
class IExchange {
public:
    virtual ~IExchange() = default;
    virtual rx::Observable<Response::ExchangeResponse> ExchangeListAsObservable(
        const ExchangeListRequest& request) const = 0;
    virtual rx::Observable<Response::ExchangeItemResponse> ExchangeItemListAsObservable(
        const ExchangeItemRequest& request) const = 0;
    virtual rx::Observable<Response::ExchangeGetItemResponse> ExchangeGetItemAsObservable(
        const GetItemRequest& request) const = 0;
};

// The exchange shops (indicated), then a shop's lines and an exchange (both quiet).
class Exchange : public MethodBase, public IExchange {
public:
    Exchange(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
             std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::ExchangeResponse> ExchangeListAsObservable(
        const ExchangeListRequest& request) const override;

    // Quiet: no loading or connection-error dialog.
    rx::Observable<Response::ExchangeItemResponse> ExchangeItemListAsObservable(
        const ExchangeItemRequest& request) const override;

    // Quiet: no loading or connection-error dialog.
    rx::Observable<Response::ExchangeGetItemResponse> ExchangeGetItemAsObservable(
        const GetItemRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Exchanges
