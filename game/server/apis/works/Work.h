/*
 * Offers the works calls as an abstract interface, IWork, and as Work, which carries them out by
 * posting. Each call takes a finished request object, which supplies its own path and form fields,
 * and returns an observable of that call's answer type. Code that holds only an IWork needs none
 * of the header, site path and client that Work takes at construction.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/works/BuyRequest.h"
#include "game/server/apis/works/ConsignRequest.h"
#include "game/server/apis/works/RecompenseRequest.h"
#include "game/server/apis/works/UseItemRequest.h"
#include "game/server/response/UserStaffResponse.h"
#include "game/server/response/WorkRecompenseResponse.h"
#include "game/server/response/WorkResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Works {

// The calls of the group, in the order of its call table.
class IWork {
public:
    // Lets a Work be destroyed through an IWork pointer with its own destructor run.
    virtual ~IWork() = default;
    virtual rx::Observable<Response::WorkResponse> BuyAsObservable(const BuyRequest& request) const = 0;
    virtual rx::Observable<Response::UserStaffResponse> ConsignAsObservable(
        const ConsignRequest& request) const = 0;
    virtual rx::Observable<Response::WorkRecompenseResponse> RecompenseAsObservable(
        const RecompenseRequest& request) const = 0;
    // A call added to this interface must also be overridden in Work, or Work becomes abstract and
    // can't be constructed.
    virtual rx::Observable<Response::UserStaffResponse> UseItemAsObservable(
        const UseItemRequest& request) const = 0;
};

// Posts to "api/works/buy", "api/works/consign", "api/works/recompense", "api/works/use_item";
// all indicated.
class Work : public MethodBase, public IWork {
public:
    // The header dictionary is shared, and read-only through this pointer.
    Work(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
         std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::WorkResponse> BuyAsObservable(const BuyRequest& request) const override;
    rx::Observable<Response::UserStaffResponse> ConsignAsObservable(
        const ConsignRequest& request) const override;
    rx::Observable<Response::WorkRecompenseResponse> RecompenseAsObservable(
        const RecompenseRequest& request) const override;
    rx::Observable<Response::UserStaffResponse> UseItemAsObservable(
        const UseItemRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Works
