#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/math/Vector2.h"

namespace Puzzle::Scripts {

class Block;

// The board view: makes the blocks' objects, places cells and shows destroy effects.
class ITileUi {
public:
    virtual ~ITileUi() = default;
    // A block from template `type`, shown above column x.
    virtual Block* NewBlock(std::int32_t type, std::int32_t x) = 0;
    // The local position of a cell in the board panel; (0, 0) off the board.
    virtual engine::Vector2 TilePos(std::int32_t x, std::int32_t y) = 0;
    virtual void DestroyBlockEffect(Block& block, std::function<void(engine::Vector2)> finishAction) = 0;
};

}  // namespace Puzzle::Scripts
