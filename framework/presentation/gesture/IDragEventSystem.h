#pragma once

#include <tuple>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/observables/Observable.h"
#include "platform/ui/events/PointerEventData.h"

namespace Dravo::Gesture {

// One drag step: the pointer event, the dragged object and where the finger would put it.
using DragStep = std::tuple<ui::PointerEventData, engine::Handle<engine::GameObject>, engine::Vector3>;

class IDragEventSystem {
public:
    virtual ~IDragEventSystem() = default;
    virtual bool XAxisEnable() const = 0;
    virtual void SetXAxisEnable(bool value) = 0;
    virtual bool YAxisEnable() const = 0;
    virtual void SetYAxisEnable(bool value) = 0;
    virtual bool ZAxisEnable() const = 0;
    virtual void SetZAxisEnable(bool value) = 0;
    virtual rx::Observable<DragStep> OnDragAsObservable() const = 0;
};

}  // namespace Dravo::Gesture
