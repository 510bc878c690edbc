#pragma once

#include "framework/presentation/gesture/DragEventSystem.h"
#include "framework/presentation/gesture/PressEventSystem.h"
#include "framework/presentation/gesture/StrokeEventSystem.h"
#include "framework/presentation/gesture/TapEventSystem.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"

namespace Dravo::Gesture {

// Feeds the event system's pointer events on its object to its four detectors. Drags begin and
// step with its own object as the target and end with Target.
class TouchUnit : public engine::Component,
                  public ui::IBeginDragHandler,
                  public ui::IDragHandler,
                  public ui::IEndDragHandler,
                  public ui::IPointerUpHandler,
                  public ui::IPointerDownHandler {
public:
    IDragEventSystem& DragEventSystem() { return _dragEventSystem; }
    ITapEventSystem& TapEventSystem() { return _tapEventSystem; }
    IStrokeEventSystem& StrokeEventSystem() { return _strokeEventSystem; }
    IPressEventSystem& PressEventSystem() { return _pressEventSystem; }
    // The replacement object when the template set one (and it lives), else its own object.
    engine::GameObject& Target() const;
    void SetReplaceTarget(engine::GameObject* target) { replaceTarget_ = target; }

    void OnBeginDrag(ui::PointerEventData& eventData) override;
    void OnDrag(ui::PointerEventData& eventData) override;
    void OnEndDrag(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;
    void OnPointerDown(ui::PointerEventData& eventData) override;

private:
    Gesture::DragEventSystem _dragEventSystem;
    Gesture::TapEventSystem _tapEventSystem;
    Gesture::StrokeEventSystem _strokeEventSystem;
    Gesture::PressEventSystem _pressEventSystem;
    engine::Handle<engine::GameObject> replaceTarget_;
};

}  // namespace Dravo::Gesture
