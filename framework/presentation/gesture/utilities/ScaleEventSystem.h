#pragma once

#include "platform/engine/objects/GameObject.h"
#include "platform/ui/events/PointerEventData.h"

namespace Dravo::Utilities {

// Scales the target by 1 - Power per drag step when the finger moved left since the last step,
// else by 1 + Power, then clamps it uniformly: any axis below MinSize makes all three MinSize,
// else any above MaxSize makes all three MaxSize.
class ScaleEventSystem {
public:
    float Power = 0.04f;
    float MinSize = 0.3f;
    float MaxSize = 3;

    void BeginOnDrag(const ui::PointerEventData& eventData, engine::GameObject& target);
    void Draging(const ui::PointerEventData& eventData, engine::GameObject& target);

private:
    float _previousX = 0;
};

}  // namespace Dravo::Utilities
