#pragma once

#include <cstdint>
#include <memory>

#include "game/minigames/puzzle/board/ITileLogic.h"
#include "game/minigames/puzzle/board/ITileUi.h"

namespace Puzzle::Scripts {

// The enemies' obstruction: turns one swappable block into a block of another template, in place.
class PieceSwap {
public:
    PieceSwap(std::shared_ptr<ITileLogic> tileLogic, std::shared_ptr<ITileUi> tileUi)
        : _tileLogic(std::move(tileLogic)), _tileUi(std::move(tileUi)) {}

    // One swappable cell chosen uniformly (the shared list draw); none swappable, nothing.
    void RandomSwap(std::int32_t type);
    void Swap(std::int32_t i, std::int32_t j, std::int32_t type);

private:
    std::shared_ptr<ITileLogic> _tileLogic;
    std::shared_ptr<ITileUi> _tileUi;
};

}  // namespace Puzzle::Scripts
