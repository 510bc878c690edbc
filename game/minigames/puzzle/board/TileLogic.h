#pragma once

#include <memory>

#include "game/minigames/puzzle/board/ITileLogic.h"
#include "game/minigames/puzzle/board/IUiLogic.h"

namespace Puzzle::Scripts {

// The board model. Odd columns sit half a cell higher, so a cell's six neighbours depend on the
// parity of its column (Neighbours).
class TileLogic : public ITileLogic {
public:
    TileLogic(std::shared_ptr<const IUiLogic> uiLogic, Cell tileNum);

    TileGrid& Tiles() override { return Tiles_; }
    void PushNewItem(Block& block, std::int32_t x) override;
    bool IsBlocksMoveToAnim() const override;
    engine::Vector2 FindIntersectBlock(engine::Vector3 pos) const override;
    std::vector<Block*> FindBlocksWithType(std::int32_t kind) const override;
    std::int32_t DestroyBlocks(const std::vector<Block*>& blocks, const std::function<void(Block&)>& action,
                               Block* except) override;
    std::vector<std::pair<std::int32_t, std::int32_t>> FindSwapleIndex() const override;
    void ResetBlocks() override;
    bool CanDestroyBlocks() const override;

    bool CanDestroyCheck(std::int32_t x, std::int32_t y, const Block* block) const;
    // The neighbours of (x, y) that lie on the board, each once.
    std::vector<Cell> Neighbours(std::int32_t x, std::int32_t y) const;

private:
    TileGrid Tiles_;
    Cell _tileNum;
    std::shared_ptr<const IUiLogic> _uiLogic;
};

}  // namespace Puzzle::Scripts
