#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::Episodes {

// The calls of the group, filled in with their requests and responses.
class IEpisode {
public:
    virtual ~IEpisode() = default;
};

// Posts to "api/episodes/buy", "api/episodes/play_episode".
class Episode : public MethodBase, public IEpisode {
public:
    Episode(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::Episodes
