/*
 * Passes pointer events on to the detectors in a fixed order: stroke before drag, and tap before
 * press.
 */
#include "framework/presentation/gesture/TouchUnit.h"

namespace Dravo::Gesture {

engine::GameObject& TouchUnit::Target() const {
    engine::GameObject* replaced = replaceTarget_.Get();
    return replaced != nullptr ? *replaced : gameObject();
}

void TouchUnit::OnBeginDrag(ui::PointerEventData& eventData) {
    // A one-touch drag without a main camera throws here, and the drag detector is then not
    // reached.
    _strokeEventSystem.BeginOnDrag(eventData, gameObject());
    _dragEventSystem.BeginOnDrag(eventData, gameObject());
}

void TouchUnit::OnDrag(ui::PointerEventData& eventData) {
    _strokeEventSystem.Draging(eventData, gameObject());
    _dragEventSystem.Draging(eventData, gameObject());
}

void TouchUnit::OnEndDrag(ui::PointerEventData& eventData) {
    // Target is worked out for each call, so a replacement set by a stroke subscriber already
    // holds for the drag detector.
    _strokeEventSystem.EndDrag(eventData, Target());
    _dragEventSystem.EndDrag(eventData, Target());
}

void TouchUnit::OnPointerUp(ui::PointerEventData& eventData) {
    // Tap subscribers run before the press state turns to Up.
    _tapEventSystem.OnPointerUp(eventData);
    _pressEventSystem.OnPointerUp(eventData);
}

void TouchUnit::OnPointerDown(ui::PointerEventData& eventData) {
    _tapEventSystem.OnPointerDown(eventData);
    _pressEventSystem.OnPointerDown(eventData);
}

}  // namespace Dravo::Gesture
