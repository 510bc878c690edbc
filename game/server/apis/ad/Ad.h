#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Ad {

// The calls of the group, filled in with their requests and responses.
class IAd {
public:
    virtual ~IAd() = default;
};

// Posts to "api/ads/check_play", "api/ads/play", "api/works/ad_comp", "api/puzzle_games/ad_comp".
class Ad : public MethodBase, public IAd {
public:
    Ad(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Ad
