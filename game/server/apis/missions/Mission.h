#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/missions/OrderMissionReceiptRequest.h"
#include "game/server/response/OrderMissionResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Missions {

// The group's calls, in the order of its call table.
class IMission {
public:
    virtual ~IMission() = default;
    virtual rx::Observable<Response::OrderMissionResponse> ReceiptAsObservable(
        const OrderMissionReceiptRequest& request) const = 0;
};

// The reward of a cleared order mission; indicated.
class Mission : public MethodBase, public IMission {
public:
    Mission(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
            std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::OrderMissionResponse> ReceiptAsObservable(
        const OrderMissionReceiptRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Missions
