/*
 * Turns pointer down and up calls into values of one reactive property.
 */
#include "framework/presentation/gesture/PressEventSystem.h"

namespace Dravo::Gesture {

void PressEventSystem::OnInitializePotentialDrag(ui::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void PressEventSystem::OnPointerDown(const ui::PointerEventData& eventData) {
    // The record is a copy, so later changes to the caller's event do not reach it, and its new
    // pointer makes two Downs in a row unequal.
    OnPressEvent_.SetValue({PressStateEnum::Down, std::make_shared<const ui::PointerEventData>(eventData)});
}

void PressEventSystem::OnPointerUp(const ui::PointerEventData& eventData) {
    OnPressEvent_.SetValue({PressStateEnum::Up, std::make_shared<const ui::PointerEventData>(eventData)});
}

}  // namespace Dravo::Gesture
