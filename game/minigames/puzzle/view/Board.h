#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"
#include "platform/ui/core/RectTransform.h"

namespace Puzzle::Scripts {

// The board's rectangle and the layout of its cells (the scene replaces these defaults).
class Board : public engine::Component {
public:
    engine::Vector2 BoardPadding{22, 28};
    engine::Vector2 TilesMargin{-0.5f, -7};
    engine::Vector2 FrameSize{-0.5f, -7};

    ui::RectTransform* RectTransform() const { return gameObject().GetComponent<ui::RectTransform>(); }
};

}  // namespace Puzzle::Scripts
