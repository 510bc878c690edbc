/*
 * Moves an object with one finger. BeginOnDrag records the object's depth and its gap to the
 * finger, Draging places the object from these, and EndDrag takes a last step before it disarms. A
 * drag begun with any other number of touches moves nothing.
 */
#include "framework/presentation/gesture/utilities/DragEventSystem.h"

#include "framework/presentation/gesture/detail/MainCamera.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/objects/Transform.h"

namespace Dravo::Utilities {

void DragEventSystem::BeginOnDrag(const ui::PointerEventData& eventData, engine::GameObject& target) {
    (void)eventData;
    CanDrag_ = engine::Input::Current().touchCount() == 1;
    if (!CanDrag_) return;
    ui::Camera& camera = Gesture::detail::MainCamera();
    const engine::Vector3 position = target.transform().position();
    _screenPoint = camera.WorldToScreenPoint(position);
    const engine::Vector3 pointer = engine::Input::Current().mousePosition();
    // An object at x 5 gripped at world x 4 has an offset of 1, so a finger at 7 puts it at 8.
    _offset = position - camera.ScreenToWorldPoint({pointer.x, pointer.y, _screenPoint.z});
    _beginPoition = position;
}

void DragEventSystem::Draging(const ui::PointerEventData& eventData, engine::GameObject& target) {
    if (!CanDrag_) return;
    engine::Vector3 p = Gesture::detail::MainCamera().ScreenToWorldPoint(
                            {eventData.position.x, eventData.position.y, _screenPoint.z}) +
                        _offset;
    // A disabled axis returns to its value at the start, so other movement along it is undone at
    // each step.
    if (!XAxisEnable) p.x = _beginPoition.x;
    if (!YAxisEnable) p.y = _beginPoition.y;
    if (!ZAxisEnable) p.z = _beginPoition.z;
    target.transform().SetPosition(p);
}

void DragEventSystem::EndDrag(const ui::PointerEventData& eventData, engine::GameObject& target) {
    Draging(eventData, target);
    CanDrag_ = false;
}

}  // namespace Dravo::Utilities
