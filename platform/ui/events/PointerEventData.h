#pragma once

#include <cstdint>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/events/InputButton.h"
#include "platform/ui/events/RaycastResult.h"

namespace ui {

// One pointer as the event system sees it; handlers get the event system's own record of the
// pointer and may change it (an initialize-potential-drag handler may switch the drag threshold
// off). Positions are screen pixels, origin at the bottom left.
struct PointerEventData {
    std::int32_t pointerId = 0;
    engine::Vector2 position;
    // Movement since the pointer's previous event.
    engine::Vector2 delta;
    engine::Vector2 pressPosition;
    InputButton button = InputButton::Left;
    std::int32_t clickCount = 0;
    // Unscaled time of the press.
    float clickTime = 0;
    bool useDragThreshold = true;
    bool dragging = false;
    bool eligibleForClick = false;
    // The top object under the pointer.
    engine::Handle<engine::GameObject> pointerEnter;
    // The object that took the press (a down handler, else a click handler); cleared when a drag
    // takes the pointer over.
    engine::Handle<engine::GameObject> pointerPress;
    engine::Handle<engine::GameObject> rawPointerPress;
    engine::Handle<engine::GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

}  // namespace ui
