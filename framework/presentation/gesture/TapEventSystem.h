#pragma once

#include <memory>

#include "framework/presentation/gesture/ITapEventSystem.h"
#include "platform/rx/subjects/Subject.h"

namespace Dravo::Gesture {

// A quick tap: a press with exactly one touch arms it, a release before IntervalAction seconds
// of real time have passed publishes it and disarms. A late release publishes nothing and leaves
// the tap armed.
class TapEventSystem : public ITapEventSystem {
public:
    float IntervalAction() const override { return IntervalAction_; }
    void SetIntervalAction(float seconds) override { IntervalAction_ = seconds; }
    bool CanTap() const override { return CanTap_; }
    rx::Observable<std::shared_ptr<TapEventData>> OnTapAsObservable() const override {
        return _onTapSubject.AsObservable();
    }

    void OnPointerDown(const ui::PointerEventData& eventData);
    void OnPointerUp(const ui::PointerEventData& eventData);

private:
    std::shared_ptr<TapEventData> _tapEventData = std::make_shared<TapEventData>();
    float IntervalAction_ = 0.3f;
    rx::Subject<std::shared_ptr<TapEventData>> _onTapSubject;
    float _nextTime = 0;
    bool CanTap_ = false;
};

}  // namespace Dravo::Gesture
