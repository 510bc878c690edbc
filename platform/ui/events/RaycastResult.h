#pragma once

#include <cstdint>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"

namespace ui {

class Graphic;
class GraphicRaycaster;

// One graphic under a screen point, with what orders it among the others.
struct RaycastResult {
    engine::Handle<engine::GameObject> gameObject;
    engine::Handle<Graphic> graphic;
    engine::Handle<GraphicRaycaster> module;
    // Drawn over every camera canvas.
    bool overlay = true;
    // The camera's depth, for camera canvases.
    float cameraDepth = 0;
    // Of the canvas the graphic draws in.
    std::int32_t sortingOrder = 0;
    // The canvas whose order the graphic draws in (its canvas's root, or the nearest one that
    // overrides the sorting).
    std::int32_t sortingCanvasId = 0;
    // Position of the raycaster among all of them, in scene order; later is drawn later. Consulted
    // only between different sorting canvases.
    std::int32_t moduleIndex = 0;
    // Position of the graphic under its sorting canvas, depth first; later is drawn later.
    std::int32_t depth = 0;
    engine::Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace ui
