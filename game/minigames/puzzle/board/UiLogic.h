#pragma once

#include "game/minigames/puzzle/board/IUiLogic.h"

namespace Puzzle::Scripts {

// A point lies in a rectangle centred on its anchored position; edges count as inside, z is ignored.
class UiLogic final : public IUiLogic {
public:
    bool IntersectNodeToPoint(const ui::RectTransform& rectTransform, engine::Vector3 pos) const override;
};

}  // namespace Puzzle::Scripts
