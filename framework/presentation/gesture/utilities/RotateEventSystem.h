#pragma once

#include "platform/engine/objects/GameObject.h"
#include "platform/ui/events/PointerEventData.h"

namespace Dravo::Utilities {

// Turns the target about its own forward axis by Power degrees per drag step: clockwise when the
// finger moved right since the last step, else anticlockwise (no movement counts as left).
class RotateEventSystem {
public:
    float Power = 3;

    void BeginOnDrag(const ui::PointerEventData& eventData, engine::GameObject& target);
    void Draging(const ui::PointerEventData& eventData, engine::GameObject& target);

private:
    float _previousX = 0;
};

}  // namespace Dravo::Utilities
