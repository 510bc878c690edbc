/*
 * Answers questions about the board and removes blocks from it, working on one TileGrid by column
 * and then row. The refill puts blocks in, IsBlocksMoveToAnim tells when the board is full and at
 * rest, and the searches pick blocks by point, type or swappability. Removal goes through
 * DestroyBlocks, which ResetBlocks also uses. CanDestroyBlocks looks for a possible move by
 * counting like neighbours on the staggered grid.
 */
#include "game/minigames/puzzle/board/TileLogic.h"

#include <algorithm>

#include "game/minigames/puzzle/board/Block.h"
#include "game/minigames/puzzle/board/PuzzleAlreadyExistsException.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"

namespace Puzzle::Scripts {

TileLogic::TileLogic(std::shared_ptr<const IUiLogic> uiLogic, Cell tileNum)
    : Tiles_(tileNum), _tileNum(tileNum), _uiLogic(std::move(uiLogic)) {}

void TileLogic::PushNewItem(Block& block, std::int32_t x) {
    // The test comes before the write, so a throw leaves the grid unchanged.
    if (Tiles_.At(x, 0) != nullptr) throw PuzzleAlreadyExistsException();
    Tiles_.Set(x, 0, &block);
}

bool TileLogic::IsBlocksMoveToAnim() const {
    for (std::int32_t x = 0; x < _tileNum.x; ++x)
        for (std::int32_t y = 0; y < _tileNum.y; ++y) {
            const Block* block = Tiles_.At(x, y);
            // An empty cell counts as movement, because a block has yet to fall into it. False
            // therefore means a full board at rest.
            if (block == nullptr || block->isAnimation()) return true;
        }
    return false;
}

engine::Vector2 TileLogic::FindIntersectBlock(engine::Vector3 pos) const {
    for (std::int32_t x = 0; x < _tileNum.x; ++x)
        for (std::int32_t y = 0; y < _tileNum.y; ++y) {
            const Block* block = Tiles_.At(x, y);
            if (block != nullptr && block->RectTransform && _uiLogic->IntersectNodeToPoint(*block->RectTransform, pos))
                return {static_cast<float>(x), static_cast<float>(y)};
        }
    // (-1, -1) lies off the board, so TileGrid::At gives null for it.
    return {-1, -1};
}

std::vector<Block*> TileLogic::FindBlocksWithType(std::int32_t kind) const {
    std::vector<Block*> found;
    for (std::int32_t x = 0; x < _tileNum.x; ++x)
        for (std::int32_t y = 0; y < _tileNum.y; ++y)
            if (Block* block = Tiles_.At(x, y); block != nullptr && block->_type == kind) found.push_back(block);
    return found;
}

std::int32_t TileLogic::DestroyBlocks(const std::vector<Block*>& blocks, const std::function<void(Block&)>& action,
                                      Block* except) {
    std::int32_t destroyed = 0;
    for (Block* block : blocks) {
        if (block == except || block == nullptr) continue;
        // The cell is found from the block's own record, which must match the grid or another
        // block's cell is cleared. It is emptied before the action runs, so the action already
        // sees the gap.
        Tiles_.Set(block->Column(), block->Row(), nullptr);
        if (action) action(*block);
        engine::Destroy(&block->gameObject());
        ++destroyed;
    }
    return destroyed;
}

std::vector<std::pair<std::int32_t, std::int32_t>> TileLogic::FindSwapleIndex() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    for (std::int32_t x = 0; x < _tileNum.x; ++x)
        for (std::int32_t y = 0; y < _tileNum.y; ++y) {
            const Block* block = Tiles_.At(x, y);
            // Blocks that are moving, selected or of type 6 are left out.
            if (block != nullptr && !block->isAnimation() && block->_type != 6 && !block->IsSelected())
                cells.emplace_back(x, y);
        }
    return cells;
}

void TileLogic::ResetBlocks() {
    std::vector<Block*> all;
    for (std::int32_t x = 0; x < _tileNum.x; ++x)
        for (std::int32_t y = 0; y < _tileNum.y; ++y)
            if (Block* block = Tiles_.At(x, y)) all.push_back(block);
    // The blocks were gathered first, so the grid is not changed while it is scanned. A null
    // exception spares no block.
    DestroyBlocks(all, [](Block&) {}, nullptr);
}

std::vector<Cell> TileLogic::Neighbours(std::int32_t x, std::int32_t y) const {
    // Odd columns are raised, so their side neighbours are the same row and the row above; even
    // columns', the same row and the row below.
    const std::int32_t side = (x % 2 != 0) ? -1 : 1;
    // For (1, 2) the side step is -1, giving (0, 2), (2, 2), (0, 1), (2, 1), (1, 1) and (1, 3).
    // For (2, 2) it is +1, so the slanted pair is (1, 3) and (3, 3).
    const Cell candidates[] = {{x - 1, y}, {x + 1, y}, {x - 1, y + side}, {x + 1, y + side}, {x, y - 1}, {x, y + 1}};
    std::vector<Cell> cells;
    for (const Cell c : candidates)
        if (Tiles_.Contains(c.x, c.y) && std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
    return cells;
}

bool TileLogic::CanDestroyCheck(std::int32_t x, std::int32_t y, const Block* block) const {
    // An empty cell passes, so CanDestroyBlocks reports no dead end while the board is still
    // filling.
    if (block == nullptr) return true;
    std::int32_t same = 0;
    for (const Cell c : Neighbours(x, y))
        if (const Block* other = Tiles_.At(c.x, c.y); other != nullptr && other->_type == block->_type) ++same;
    // Two like neighbours make a group of three with the block itself. They need not touch each
    // other: the block in the middle joins them.
    return same >= 2;
}

bool TileLogic::CanDestroyBlocks() const {
    for (std::int32_t x = 0; x < _tileNum.x; ++x)
        for (std::int32_t y = 0; y < _tileNum.y; ++y)
            if (CanDestroyCheck(x, y, Tiles_.At(x, y))) return true;
    engine::Debug::Log("Can't destroy blocks");
    return false;
}

}  // namespace Puzzle::Scripts
