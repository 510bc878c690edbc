#pragma once

#include <vector>

#include "platform/engine/objects/Component.h"

namespace ui {

class Canvas;
struct PointerEventData;
struct RaycastResult;

// Makes the graphics of its object's canvas reachable by fingers; switched off (disabled), the
// canvas lets every finger through.
class GraphicRaycaster final : public engine::Component {
public:
    // The canvas on this object; null without one.
    Canvas* canvas() const;
    // Hits of this canvas's graphics (not of nested canvases) under the event's position, in no
    // particular order; the event system sorts all raycasters' hits together.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
};

}  // namespace ui
