/*
 * Grows or shrinks an object by a fixed factor per drag step, remembering the last finger x to
 * tell the direction.
 */
#include "framework/presentation/gesture/utilities/ScaleEventSystem.h"

#include "platform/engine/objects/Transform.h"

namespace Dravo::Utilities {

void ScaleEventSystem::BeginOnDrag(const ui::PointerEventData& eventData, engine::GameObject& target) {
    (void)target;
    _previousX = eventData.position.x;
}

void ScaleEventSystem::Draging(const ui::PointerEventData& eventData, engine::GameObject& target) {
    // Steps compound: at Power 0.04 a scale of 1 goes to 1.04, and a step back left gives 0.9984,
    // not 1.
    const float factor = eventData.position.x < _previousX ? 1 - Power : 1 + Power;
    engine::Transform& t = target.transform();
    engine::Vector3 s = t.localScale() * factor;
    // Clamping drops the proportions: (0.2, 1, 1) becomes (0.3, 0.3, 0.3).
    if (s.x < MinSize || s.y < MinSize || s.z < MinSize)
        s = {MinSize, MinSize, MinSize};
    else if (s.x > MaxSize || s.y > MaxSize || s.z > MaxSize)
        s = {MaxSize, MaxSize, MaxSize};
    t.SetLocalScale(s);
    _previousX = eventData.position.x;
}

}  // namespace Dravo::Utilities
