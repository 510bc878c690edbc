#pragma once

#include <cstdint>

#include "game/minigames/puzzle/board/Cell.h"
#include "platform/engine/math/Vector2.h"

namespace Puzzle::Scripts {

// What places the cells in the board panel: S the board rectangle's size, B the board's corner as
// the camera sees it, F the cell pitch, P the padding and M the margin per column and row.
struct CellLayout {
    engine::Vector2 Size;
    engine::Vector2 Base;
    engine::Vector2 FrameSize;
    engine::Vector2 BoardPadding;
    engine::Vector2 TilesMargin;
    Cell TilesNum;

    // Row 0 is the highest; odd columns stand 40 higher. A cell off the board is (0, 0).
    engine::Vector2 Position(std::int32_t x, std::int32_t y) const {
        if (x < 0 || y < 0 || x >= TilesNum.x || y >= TilesNum.y) return {0, 0};
        const float left = Size.x / 2 + Base.x - FrameSize.x;
        const float top = Size.y / 2 + Base.y - 2 * FrameSize.y;
        const auto fx = static_cast<float>(x);
        const auto fy = static_cast<float>(y);
        const float px = left + FrameSize.x * fx + FrameSize.x / 2 + BoardPadding.x + TilesMargin.x * fx;
        float py = top + static_cast<float>(TilesNum.y - y - 1) * FrameSize.y + FrameSize.y / 2 + BoardPadding.y +
                   TilesMargin.y * fy;
        if (x % 2 != 0) py += 40;
        return {px, py};
    }
};

}  // namespace Puzzle::Scripts
