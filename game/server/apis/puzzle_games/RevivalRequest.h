#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::PuzzleGames {

// A revival in a battle: the identity alone.
class RevivalRequest : public ApiRequestBase {
public:
    explicit RevivalRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/puzzle_games/revival"; }
};

}  // namespace Selvora::VxModule::Network::Apis::PuzzleGames
