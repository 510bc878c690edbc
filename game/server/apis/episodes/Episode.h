#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "game/server/apis/episodes/BuyRequest.h"
#include "game/server/apis/episodes/PlayRequest.h"
#include "game/server/response/StringResponse.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Episodes {

// The calls of the group, in the order of its call table.
class IEpisode {
public:
    virtual ~IEpisode() = default;
    virtual rx::Observable<StringResponse> BuyAsObservable(const BuyRequest& request) const = 0;
    virtual rx::Observable<StringResponse> PlayAsObservable(const PlayRequest& request) const = 0;
};

// Posts to "api/episodes/buy", "api/episodes/play_episode"; both indicated. No scene calls them.
class Episode : public MethodBase, public IEpisode {
public:
    Episode(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
            std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}

    rx::Observable<StringResponse> BuyAsObservable(const BuyRequest& request) const override;
    rx::Observable<StringResponse> PlayAsObservable(const PlayRequest& request) const override;
};

}  // namespace Selvora::VxModule::Network::Apis::Episodes
