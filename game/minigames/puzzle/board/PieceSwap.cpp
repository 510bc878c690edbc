/*
 * Replaces a block by building the new one first, putting it in the cell and only then destroying
 * the old one.
 */
#include "game/minigames/puzzle/board/PieceSwap.h"

#include <string>

#include "framework/core/extends/ListExtensions.h"
#include "game/minigames/puzzle/board/Block.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"

namespace Puzzle::Scripts {

void PieceSwap::RandomSwap(std::int32_t type) {
    const auto cells = _tileLogic->FindSwapleIndex();
    if (cells.empty()) return;
    const auto [i, j] = Dravo::Utilities::Extends::ListExtensions::RandomAt(cells);
    Swap(i, j, type);
}

void PieceSwap::Swap(std::int32_t i, std::int32_t j, std::int32_t type) {
    Block* old = _tileLogic->Tiles().At(i, j);
    Block* made = _tileUi->NewBlock(type, i);
    // Without a new block the old one stays, so a failed swap leaves no hole.
    if (made == nullptr) return;
    const engine::Vector2 at = _tileUi->TilePos(i, j);
    made->transform().SetLocalPosition({at.x, at.y, 0});
    // The cell goes straight from old to new. Were it emptied in between, it would count as a gap
    // for the refill.
    _tileLogic->Tiles().Set(i, j, made);
    made->_posInBoard = {static_cast<float>(i), static_cast<float>(j)};
    engine::Debug::Log("スワップ " + std::to_string(old != nullptr ? old->_type : 0) + "->" + std::to_string(type) +
                       ". x: 横" + std::to_string(i + 1) + " y: 高さ" + std::to_string(j + 1));
    // The old block is still needed for the log line above, so it is destroyed last.
    if (old != nullptr) engine::Destroy(&old->gameObject());
}

}  // namespace Puzzle::Scripts
