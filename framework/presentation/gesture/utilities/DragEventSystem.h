#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/events/PointerEventData.h"

namespace Dravo::Utilities {

// The older one-finger drag: moves the target itself. Its axis flags start false, so an
// unconfigured detector keeps the target where the drag began.
class DragEventSystem {
public:
    bool XAxisEnable = false;
    bool YAxisEnable = false;
    bool ZAxisEnable = false;

    bool CanDrag() const { return CanDrag_; }
    void SetCanDrag(bool value) { CanDrag_ = value; }

    void BeginOnDrag(const ui::PointerEventData& eventData, engine::GameObject& target);
    void Draging(const ui::PointerEventData& eventData, engine::GameObject& target);
    void EndDrag(const ui::PointerEventData& eventData, engine::GameObject& target);

private:
    engine::Vector3 _screenPoint;
    engine::Vector3 _beginPoition;
    engine::Vector3 _offset;
    bool CanDrag_ = false;
};

}  // namespace Dravo::Utilities
