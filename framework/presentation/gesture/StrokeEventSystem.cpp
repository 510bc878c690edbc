/*
 * Counts the left and right strokes of a one-finger drag and publishes the pointer event that
 * completes a rub. BeginOnDrag fixes the depth, offset and start that Draging measures against.
 * EndDrag takes a last step, then clears the counts.
 */
#include "framework/presentation/gesture/StrokeEventSystem.h"

#include "framework/presentation/gesture/detail/MainCamera.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/objects/Transform.h"

namespace Dravo::Gesture {

void StrokeEventSystem::BeginOnDrag(const ui::PointerEventData& eventData, engine::GameObject& target) {
    (void)eventData;
    CanDrag_ = engine::Input::Current().touchCount() == 1;
    if (!CanDrag_) return;
    ui::Camera& camera = detail::MainCamera();
    const engine::Vector3 position = target.transform().position();
    _screenPoint = camera.WorldToScreenPoint(position);
    const engine::Vector3 pointer = engine::Input::Current().mousePosition();
    // Keeps the gap between object and finger, so a finger that has not moved gives a displacement
    // of zero.
    _offset = position - camera.ScreenToWorldPoint({pointer.x, pointer.y, _screenPoint.z});
    _beginPoition = position;
}

void StrokeEventSystem::Draging(const ui::PointerEventData& eventData, engine::GameObject& target) {
    (void)target;
    if (!CanDrag_ || _isStroked) return;
    const engine::Vector3 d = detail::MainCamera().ScreenToWorldPoint(
                                  {eventData.position.x, eventData.position.y, _screenPoint.z}) +
                              _offset - _beginPoition;
    if (d.magnitude() < StrokeLength_) return;
    const Direction side = d.x < 0 ? Direction::Left : Direction::Right;
    // Only a change of side counts: from Left with StrokeLength_ 20, x displacements of 25, 30,
    // -22 and 21 count right, nothing, left, right.
    if (side != _beginDirection) {
        _beginDirection = side;
        ++(side == Direction::Left ? _strokeLeftCount : _strokeRightCount);
    }
    // With MaxStrokeCount_ 3, a new detector completes at its sixth counted stroke, three on each
    // side.
    if (_strokeLeftCount >= MaxStrokeCount_ && _strokeRightCount >= MaxStrokeCount_) {
        _strokeEventer.OnNext(eventData);
        if (CompleteAndRestart_) {
            _strokeLeftCount = 0;
            _strokeRightCount = 0;
        } else {
            // Ignores the rest of this drag; EndDrag lifts it.
            _isStroked = true;
        }
    }
}

void StrokeEventSystem::EndDrag(const ui::PointerEventData& eventData, engine::GameObject& target) {
    Draging(eventData, target);
    CanDrag_ = false;
    _strokeLeftCount = 0;
    _strokeRightCount = 0;
    _isStroked = false;
}

}  // namespace Dravo::Gesture
