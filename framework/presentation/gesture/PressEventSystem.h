#pragma once

#include "framework/presentation/gesture/IPressEventSystem.h"

namespace Dravo::Gesture {

class PressEventSystem : public IPressEventSystem {
public:
    const rx::ReactiveProperty<PressEvent>& OnPressEvent() const override { return OnPressEvent_; }
    // Switches the event's drag threshold off, so that a drag begins with the first movement.
    virtual void OnInitializePotentialDrag(ui::PointerEventData& eventData);

    void OnPointerDown(const ui::PointerEventData& eventData);
    void OnPointerUp(const ui::PointerEventData& eventData);

private:
    rx::ReactiveProperty<PressEvent> OnPressEvent_{PressEvent{PressStateEnum::None, nullptr}};
};

}  // namespace Dravo::Gesture
