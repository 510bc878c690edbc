/*
 * Reports a lost battle with the inherited fields alone; no count is sent, unlike the value that
 * ClearRequest adds.
 */
#pragma once

#include <string>

#include "game/data/shared/ApiRequestBase.h"

namespace Selvora::VxModule::Network::Apis::PuzzleGames {

// A lost battle: the identity alone.
class GameOverRequest : public ApiRequestBase {
public:
    explicit GameOverRequest(const ApiRequestBase& requestBase) : ApiRequestBase(requestBase) {}

    std::string SendPath() const override { return "api/puzzle_games/game_over"; }
};

}  // namespace Selvora::VxModule::Network::Apis::PuzzleGames
