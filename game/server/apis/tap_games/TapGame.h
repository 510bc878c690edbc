#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::TapGames {

// The calls of the group, filled in with their requests and responses.
class ITapGame {
public:
    virtual ~ITapGame() = default;
};

// Posts to "api/tap_games/game_start", "api/tap_games/game_end".
class TapGame : public MethodBase, public ITapGame {
public:
    TapGame(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::TapGames
