/*
 * Moves the refill on by one frame, keeping three things in step for each block: its grid cell,
 * its own record of that cell and the height it moves to.
 */
#include "game/minigames/puzzle/board/EmptyFill.h"

#include "game/minigames/puzzle/board/Block.h"

namespace Puzzle::Scripts {

void UpdateEmptyFill(ITileLogic& tileLogic, ITileUi& tileUi, const std::function<std::int32_t()>& nextBlockNumber) {
    TileGrid& tiles = tileLogic.Tiles();
    const Cell size = tiles.size();
    for (std::int32_t x = 0; x < size.x; ++x)
        for (std::int32_t y = 0; y < size.y; ++y) {
            // With only row 2 empty, row 2 takes the block of row 1. Row 1 was passed already, so
            // its new gap waits for the next frame.
            if (tiles.At(x, y) != nullptr) continue;
            Block* block = nullptr;
            if (y > 0) {
                block = tiles.At(x, y - 1);
                tiles.Set(x, y - 1, nullptr);
            } else {
                block = tileUi.NewBlock(nextBlockNumber(), x);
                // PushNewItem throws on an occupied top cell; this one was just found empty.
                if (block != nullptr) tileLogic.PushNewItem(*block, x);
            }
            if (block == nullptr) continue;
            block->moveToY(tileUi.TilePos(x, y).y);
            tiles.Set(x, y, block);
            block->_posInBoard = {static_cast<float>(x), static_cast<float>(y)};
        }
}

}  // namespace Puzzle::Scripts
