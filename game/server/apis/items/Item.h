/*
 * Declares the item calls as an interface and as the class that posts them through MethodBase. The
 * requests carry the path and fields, so the methods differ just in their request and reply types.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/items/BuyRequest.h"
#include "game/server/apis/items/GetPresentRequest.h"
#include "game/server/response/PresentDataResponse.h"
#include "game/server/response/UserItemResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Items {

// The group's calls, in the order of its call table.
class IItem {
public:
    // Lets an Item be destroyed through an IItem pointer.
    virtual ~IItem() = default;
    virtual rx::Observable<Response::UserItemResponse> BuyAsObservable(const BuyRequest& request) const = 0;
    virtual rx::Observable<Response::PresentDataResponse> GetPresentAsObservable(
        const GetPresentRequest& request) const = 0;
};

// Item purchase and the present box; both indicated.
class Item : public MethodBase, public IItem {
public:
    // Header and client are shared with whoever else holds them; the class adds no state of its
    // own, which is why its calls can be const.
    Item(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
         std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::UserItemResponse> BuyAsObservable(const BuyRequest& request) const override;

    rx::Observable<Response::PresentDataResponse> GetPresentAsObservable(
        const GetPresentRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Items
