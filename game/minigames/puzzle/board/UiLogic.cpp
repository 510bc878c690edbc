#include "game/minigames/puzzle/board/UiLogic.h"

#include "platform/engine/objects/Transform.h"

namespace Puzzle::Scripts {

bool UiLogic::IntersectNodeToPoint(const ui::RectTransform& rectTransform, engine::Vector3 pos) const {
    // Blocks and the board are anchored at their parent's centre, where the anchored position is the
    // local position; the stand-in keeps the two apart and the blocks move by their local position.
    const engine::Vector3 a = rectTransform.transform().localPosition();
    const engine::Vector2 size = rectTransform.sizeDelta();
    return a.x - size.x / 2 <= pos.x && pos.x <= a.x + size.x / 2 && a.y - size.y / 2 <= pos.y &&
           pos.y <= a.y + size.y / 2;
}

}  // namespace Puzzle::Scripts
