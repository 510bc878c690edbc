#pragma once

#include "framework/presentation/gesture/IDragEventSystem.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/events/PointerEventData.h"

namespace Dravo::Gesture {

// A one-finger drag that follows the finger in world space through the main camera, at the depth
// the target had when the drag began. It publishes where the target would go and moves nothing.
class DragEventSystem : public IDragEventSystem {
public:
    bool XAxisEnable() const override { return XAxisEnable_; }
    void SetXAxisEnable(bool value) override { XAxisEnable_ = value; }
    bool YAxisEnable() const override { return YAxisEnable_; }
    void SetYAxisEnable(bool value) override { YAxisEnable_ = value; }
    bool ZAxisEnable() const override { return ZAxisEnable_; }
    void SetZAxisEnable(bool value) override { ZAxisEnable_ = value; }
    rx::Observable<DragStep> OnDragAsObservable() const override { return _onDragSubject.AsObservable(); }

    // True while a drag that began with exactly one touch is under way.
    bool CanDrag() const { return CanDrag_; }
    void SetCanDrag(bool value) { CanDrag_ = value; }

    // Throw lang::NullReferenceException without a main camera, as the scene would.
    void BeginOnDrag(const ui::PointerEventData& eventData, engine::GameObject& target);
    void Draging(const ui::PointerEventData& eventData, engine::GameObject& target);
    void EndDrag(const ui::PointerEventData& eventData, engine::GameObject& target);

private:
    bool XAxisEnable_ = true;
    bool YAxisEnable_ = true;
    bool ZAxisEnable_ = true;
    engine::Vector3 _screenPoint;
    engine::Vector3 _beginPoition;
    engine::Vector3 _offset;
    bool CanDrag_ = false;
    rx::Subject<DragStep> _onDragSubject;
};

}  // namespace Dravo::Gesture
