#pragma once

#include "platform/engine/math/Vector2.h"

namespace Dravo::Gesture {

class PointerOver {
public:
    // The layer of the header chrome, on which UI hits count.
    static constexpr const char* HeaderLayerName = "HeaderUI";

    // Whether the current event system's raycast at the point hits anything on the header layer.
    static bool IsUiHit(engine::Vector2 screenPoint);
    // False without a current event system; true while it has a selected object; false without a
    // touch; else whether the first finger is over a UI graphic.
    static bool IsPointerOverUi();
};

}  // namespace Dravo::Gesture
