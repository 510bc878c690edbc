/*
 * Works out where a child sits in its parent's grid and writes that as its anchored position. One
 * overload takes the cell index; the other counts it from the siblings and passes it on.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include <algorithm>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/core/RectTransform.h"

namespace ui {

void PlaceInGrid(engine::Transform& parent, engine::GameObject& child, std::int32_t index) {
    const auto* grid = parent.gameObject().GetComponent<GridLayoutGroup>();
    const auto* area = parent.gameObject().GetComponent<RectTransform>();
    auto* cell = child.GetComponent<RectTransform>();
    if (grid == nullptr || area == nullptr || cell == nullptr) return;
    const engine::Vector2 size = grid->cellSize();
    const engine::Vector2 step{size.x + grid->spacing().x, size.y + grid->spacing().y};
    const engine::Vector2 bounds = area->sizeDelta();
    // The last cell in a line has no spacing after it, so one spacing is added to the width first:
    // width 320, cell 100 and spacing 10 give 330 / 110 = 3 columns. A parent too narrow for one
    // cell still gets one.
    const auto columns = std::max<std::int32_t>(1, static_cast<std::int32_t>((bounds.x + grid->spacing().x) / step.x));
    const float lineWidth = static_cast<float>(columns) * step.x - grid->spacing().x;
    const auto column = static_cast<float>(index % columns);
    const auto line = static_cast<float>(index / columns);
    cell->SetAnchoredPosition({-lineWidth / 2 + size.x / 2 + column * step.x, bounds.y / 2 - size.y / 2 - line * step.y});
}

void PlaceInGrid(engine::Transform& parent, engine::GameObject& child) {
    std::int32_t index = 0;
    for (std::int32_t i = 0; i < parent.childCount(); ++i) {
        engine::GameObject& sibling = parent.GetChild(i).gameObject();
        if (&sibling == &child) break;
        if (!sibling.isDestroyPending()) ++index;
    }
    PlaceInGrid(parent, child, index);
}

}  // namespace ui
