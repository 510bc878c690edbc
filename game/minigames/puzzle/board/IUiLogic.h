#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/ui/core/RectTransform.h"

namespace Puzzle::Scripts {

// The rectangle hit test of the board.
class IUiLogic {
public:
    virtual ~IUiLogic() = default;
    virtual bool IntersectNodeToPoint(const ui::RectTransform& rectTransform, engine::Vector3 pos) const = 0;
};

}  // namespace Puzzle::Scripts
