/*
 * Times a press against its release on the real-time clock and publishes the pair as a tap.
 */
#include "framework/presentation/gesture/TapEventSystem.h"

#include "framework/presentation/gesture/utilities/InputController.h"
#include "platform/engine/Time.h"

namespace Dravo::Gesture {

void TapEventSystem::OnPointerDown(const ui::PointerEventData& eventData) {
    // With any count but one, a press is ignored unless a tap is already armed; then it replaces
    // DownData and restarts the time.
    if (Dravo::Utilities::InputController::TouchCount() == 1)
        CanTap_ = true;
    else if (!CanTap_)
        return;
    _tapEventData->DownData = eventData;
    _nextTime = engine::Time::realtimeSinceStartup() + IntervalAction_;
}

void TapEventSystem::OnPointerUp(const ui::PointerEventData& eventData) {
    if (!CanTap_ || engine::Time::realtimeSinceStartup() >= _nextTime) return;
    _tapEventData->UpData = eventData;
    // Disarmed before publishing, so subscribers already read CanTap as false.
    CanTap_ = false;
    _onTapSubject.OnNext(_tapEventData);
}

}  // namespace Dravo::Gesture
