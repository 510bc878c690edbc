#pragma once

#include <cstdint>
#include <functional>

#include "game/minigames/puzzle/board/ITileLogic.h"
#include "game/minigames/puzzle/board/ITileUi.h"

namespace Puzzle::Scripts {

// One frame of the refill, top row first in each column: an empty cell takes the block above it
// (which then falls on through the empty cells below within the same frame), and an empty top cell
// takes a new block from template `nextBlockNumber()`. At most one new block per column per frame.
void UpdateEmptyFill(ITileLogic& tileLogic, ITileUi& tileUi, const std::function<std::int32_t()>& nextBlockNumber);

}  // namespace Puzzle::Scripts
