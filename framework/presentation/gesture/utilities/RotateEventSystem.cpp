/*
 * Turns an object by a fixed angle per drag step, remembering the last finger x to tell the
 * direction.
 */
#include "framework/presentation/gesture/utilities/RotateEventSystem.h"

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/objects/Transform.h"

namespace Dravo::Utilities {

void RotateEventSystem::BeginOnDrag(const ui::PointerEventData& eventData, engine::GameObject& target) {
    (void)target;
    _previousX = eventData.position.x;
}

void RotateEventSystem::Draging(const ui::PointerEventData& eventData, engine::GameObject& target) {
    // Distance does not matter: from x 100, steps to 130 and then 131 each turn by -3 degrees at
    // the default Power.
    const float degrees = eventData.position.x > _previousX ? -Power : Power;
    engine::Transform& t = target.transform();
    t.SetLocalRotation(t.localRotation() *
                       engine::Quaternion::AngleAxis(degrees, engine::Vector3::forward()));
    _previousX = eventData.position.x;
}

}  // namespace Dravo::Utilities
