/*
 * The time limit, armed state and output of a tap detector.
 */
#pragma once

#include <memory>

#include "framework/presentation/gesture/TapEventData.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Gesture {

class ITapEventSystem {
public:
    virtual ~ITapEventSystem() = default;
    virtual float IntervalAction() const = 0;
    virtual void SetIntervalAction(float seconds) = 0;
    virtual bool CanTap() const = 0;
    // TapEventSystem sends the same record for each tap, so a subscriber must copy what it wants
    // to keep.
    virtual rx::Observable<std::shared_ptr<TapEventData>> OnTapAsObservable() const = 0;
};

}  // namespace Dravo::Gesture
