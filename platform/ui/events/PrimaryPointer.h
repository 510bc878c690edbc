#pragma once

#include "platform/engine/device/Input.h"
#include "platform/engine/math/Vector2.h"

namespace ui {

// The primary pointer as this frame latched it: held or not, and where on the screen (pixels,
// origin bottom left). A touch and the left mouse button both count; the tap API's press, move and
// release (EventSystem::PointerDown / PointerMove / PointerUp, pointer 0) feed it, one frame later.
struct PrimaryPointer {
    bool Held = false;
    engine::Vector2 Position;

    static PrimaryPointer Current() {
        const engine::Input& input = engine::Input::Current();
        const engine::Vector3 at = input.mousePosition();
        return {input.GetMouseButton(0) || input.touchCount() > 0, {at.x, at.y}};
    }
};

}  // namespace ui
