/*
 * Forwards both calls to the class of the same name in Dravo::Utilities, so the two give the same
 * counts.
 */
#include "framework/presentation/gesture/InputController.h"

#include "framework/presentation/gesture/utilities/InputController.h"

namespace Dravo::Gesture {

std::int32_t InputController::TouchCount() { return Dravo::Utilities::InputController::TouchCount(); }

std::int32_t InputController::GetTouchCount(bool realTouch) {
    return Dravo::Utilities::InputController::GetTouchCount(realTouch);
}

}  // namespace Dravo::Gesture
