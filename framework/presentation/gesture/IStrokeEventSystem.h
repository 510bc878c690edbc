/*
 * The settings and output of a rubbing detector, without the drag calls that feed it.
 */
#pragma once

#include <cstdint>

#include "platform/rx/observables/Observable.h"
#include "platform/ui/events/PointerEventData.h"

namespace Dravo::Gesture {

class IStrokeEventSystem {
public:
    virtual ~IStrokeEventSystem() = default;
    virtual float StrokeLength() const = 0;
    virtual void SetStrokeLength(float value) = 0;
    virtual std::int32_t MaxStrokeCount() const = 0;
    virtual void SetMaxStrokeCount(std::int32_t value) = 0;
    // In StrokeEventSystem, true clears the counts after a completed rub so the same drag can
    // complete another; false allows one per drag.
    virtual bool CompleteAndRestart() const = 0;
    virtual void SetCompleteAndRestart(bool value) = 0;
    virtual bool CanDrag() const = 0;
    virtual rx::Observable<ui::PointerEventData> StrokeEvent() const = 0;
};

}  // namespace Dravo::Gesture
