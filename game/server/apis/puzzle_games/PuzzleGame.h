#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/server/apis/MethodBase.h"
#include "platform/http/IHttpClient.h"

namespace Selvora::VxModule::Network::Apis::PuzzleGames {

// The calls of the group, filled in with their requests and responses.
class IPuzzleGame {
public:
    virtual ~IPuzzleGame() = default;
};

// Posts to "api/puzzle_games/..." (start, clear, over, revival, staff recovery).
class PuzzleGame : public MethodBase, public IPuzzleGame {
public:
    PuzzleGame(std::shared_ptr<const HeaderDictionary> header, std::string sitePath,
          std::shared_ptr<http::IHttpClient> client)
        : MethodBase(std::move(header), std::move(sitePath), std::move(client)) {}
};

}  // namespace Selvora::VxModule::Network::Apis::PuzzleGames
