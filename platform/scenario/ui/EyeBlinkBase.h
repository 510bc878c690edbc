#pragma once

#include <functional>
#include <memory>

#include "platform/engine/objects/Component.h"
#include "platform/lang/LifeToken.h"
#include "platform/rx/disposables/Disposable.h"

namespace scenario {

// Blinks on its own: waits an interval drawn between IntervalMin and IntervalMax seconds, runs
// the blink step, and when the step reports completion blinks once more (at the chance
// RandomDoubleEyeBlink, after IntervalDoubleEyeBlink) or waits the next interval. Without the
// completion call no further blink is scheduled. The settings come from the content; the first
// interval starts at Start.
class EyeBlinkBase : public engine::Component {
public:
    float IntervalMin = 2.0f;
    float IntervalMax = 6.0f;
    float RandomDoubleEyeBlink = 0.2f;
    float IntervalDoubleEyeBlink = 0.2f;

protected:
    // One blink; call `onComplete` when it is over.
    virtual void DoEyeBlink(std::function<void()> onComplete) = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void WaitThenBlink(double seconds);
    void Blink();

    bool started_ = false;
    rx::Disposable wait_;
    // Renewed when the component stops, so a completion of an earlier run is ignored.
    lang::LifeToken run_;
};

}  // namespace scenario
