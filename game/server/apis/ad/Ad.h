/*
 * Declares the calls that report rewarded videos, as an interface and as the class that sends
 * them. A caller builds one of the four request objects, passes it to the matching method and gets
 * an observable of that call's response type. The path and fields belong to the request, so the
 * class adds no state to what MethodBase holds.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/ad/CheckPlayRequest.h"
#include "game/server/apis/ad/PlayRequest.h"
#include "game/server/apis/ad/PuzzleDoubleUpRequest.h"
#include "game/server/apis/ad/WorkCompleteRequest.h"
#include "game/server/response/ResultResponse.h"
#include "game/server/response/ads/AdPlayResponse.h"
#include "game/server/response/ads/AdPuzzleDoubleUpResponse.h"
#include "game/server/response/ads/AdWorkCompleteResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Ad {

// The group's calls, in the order of its call table.
class IAd {
public:
    // Virtual, so that deleting through an IAd pointer also destroys the MethodBase part of the
    // object.
    virtual ~IAd() = default;
    virtual rx::Observable<Response::ResultResponse> CheckAsObservable(
        const CheckPlayRequest& request) const = 0;
    virtual rx::Observable<Response::Ads::AdPlayResponse> PlayAsObservable(
        const PlayRequest& request) const = 0;
    virtual rx::Observable<Response::Ads::AdWorkCompleteResponse> WorkCompleteAsObservable(
        const WorkCompleteRequest& request) const = 0;
    virtual rx::Observable<Response::Ads::AdPuzzleDoubleUpResponse> PuzzleDoubleUpAsObservable(
        const PuzzleDoubleUpRequest& request) const = 0;
};

// Reports of watched rewarded videos; every call is indicated.
class Ad : public MethodBase, public IAd {
public:
    // The arguments are taken by value and moved on to the base. ProvidedApi passes lvalues, so
    // its own pointers stay usable for the groups built next.
    Ad(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
       std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::ResultResponse> CheckAsObservable(
        const CheckPlayRequest& request) const override;

    rx::Observable<Response::Ads::AdPlayResponse> PlayAsObservable(const PlayRequest& request) const override;

    rx::Observable<Response::Ads::AdWorkCompleteResponse> WorkCompleteAsObservable(
        const WorkCompleteRequest& request) const override;

    rx::Observable<Response::Ads::AdPuzzleDoubleUpResponse> PuzzleDoubleUpAsObservable(
        const PuzzleDoubleUpRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Ad
