/*
 * Stores the board and declares what the puzzle can do with it. TileGrid guards its bounds on
 * reading and writing, so callers may probe outside the board. ITileLogic hands that grid out by
 * reference: the refill and the swap change cells through it directly, while the other methods
 * search, test or clear it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "game/minigames/puzzle/board/Cell.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Handle.h"

namespace Puzzle::Scripts {

class Block;

// The board: [column][row], row 0 on top; an empty cell holds no block (or a destroyed one).
class TileGrid {
public:
    TileGrid() = default;
    // Neither size may be negative, since both become vector lengths.
    explicit TileGrid(Cell size)
        : size_(size), cells_(static_cast<std::size_t>(size.x), std::vector<engine::Handle<Block>>(size.y)) {}

    Cell size() const { return size_; }
    bool Contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < size_.x && y < size_.y; }
    // Null means off the board, empty or destroyed alike; Contains tells the first from the
    // others.
    Block* At(std::int32_t x, std::int32_t y) const { return Contains(x, y) ? cells_[x][y].Get() : nullptr; }
    void Set(std::int32_t x, std::int32_t y, Block* block) {
        if (Contains(x, y)) cells_[x][y] = block;
    }

private:
    Cell size_;
    std::vector<std::vector<engine::Handle<Block>>> cells_;
};

class ITileLogic {
public:
    virtual ~ITileLogic() = default;
    virtual TileGrid& Tiles() = 0;
    virtual void PushNewItem(Block& block, std::int32_t x) = 0;
    virtual bool IsBlocksMoveToAnim() const = 0;
    virtual engine::Vector2 FindIntersectBlock(engine::Vector3 pos) const = 0;
    virtual std::vector<Block*> FindBlocksWithType(std::int32_t kind) const = 0;
    virtual std::int32_t DestroyBlocks(const std::vector<Block*>& blocks, const std::function<void(Block&)>& action,
                                       Block* except) = 0;
    // Pairs are (column, row), the order At and Set take.
    virtual std::vector<std::pair<std::int32_t, std::int32_t>> FindSwapleIndex() const = 0;
    virtual void ResetBlocks() = 0;
    virtual bool CanDestroyBlocks() const = 0;
};

}  // namespace Puzzle::Scripts
