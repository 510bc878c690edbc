/*
 * Reads the touch count from the engine's input, or lets the mouse stand in for one touch.
 */
#include "framework/presentation/gesture/utilities/InputController.h"

#include "platform/engine/device/Input.h"

namespace Dravo::Utilities {

std::int32_t InputController::TouchCount() { return engine::Input::Current().touchCount(); }

std::int32_t InputController::GetTouchCount(bool realTouch) {
    if (realTouch) return TouchCount();
    const auto& input = engine::Input::Current();
    // The button no longer counts as held in the frame it comes up, so the release is asked for
    // too.
    return input.GetMouseButton(0) || input.GetMouseButtonUp(0) ? 1 : 0;
}

}  // namespace Dravo::Utilities
