#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/minigames/puzzle/actors/Player.h"

namespace Puzzle::Scripts {

// The settings of one battle: passed as the navigation argument, or built from the chosen staff.
struct StageArgument {
    std::int32_t MaxStage = 0;
    float HintTime = 5;
    float TimeLimit = 0;
    bool UseTimeLimit = false;
    bool UseStageCount = false;
    std::vector<std::shared_ptr<Player>> Players;
};

// A record nothing fills.
struct GameResult {
    bool IsGameOver = false;
    bool IsGameClear = false;
};

}  // namespace Puzzle::Scripts
