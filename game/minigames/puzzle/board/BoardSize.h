#pragma once

#include <algorithm>

#include "game/minigames/puzzle/board/Cell.h"

namespace Puzzle::Scripts {

// A board side of 3 or less is raised to 4 before the board is built.
constexpr Cell AtLeastFour(Cell tilesNum) { return {std::max(tilesNum.x, 4), std::max(tilesNum.y, 4)}; }

}  // namespace Puzzle::Scripts
