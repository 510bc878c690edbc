/*
 * Groups the two costume calls, buying one and making one in the atelier, behind an interface and
 * a class that posts them. Both requests write the field "avatar_id" but with different IDs, a
 * costume's for BuyAsObservable and an EpisodeAvatar's for CreatingAsObservable, so the two must
 * not be mixed up.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/avatars/BuyRequest.h"
#include "game/server/apis/avatars/CreatingRequest.h"
#include "game/server/response/AvatarBuyResponse.h"
#include "game/server/response/AvatarCreateResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Avatars {

// The calls of the group, in the order of its call table.
class IAvatar {
public:
    virtual ~IAvatar() = default;
    virtual rx::Observable<Response::AvatarBuyResponse> BuyAsObservable(const BuyRequest& request) const = 0;
    virtual rx::Observable<Response::AvatarCreateResponse> CreatingAsObservable(
        const CreatingRequest& request) const = 0;
};

// Posts to "api/avatars/buy", "api/avatars/creating"; both indicated.
class Avatar : public MethodBase, public IAvatar {
public:
    // Takes its arguments by value and moves them on, so a caller that passes lvalues keeps its
    // own.
    Avatar(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
           std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<Response::AvatarBuyResponse> BuyAsObservable(const BuyRequest& request) const override;
    rx::Observable<Response::AvatarCreateResponse> CreatingAsObservable(
        const CreatingRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Avatars
