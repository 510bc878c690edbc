#pragma once

#include <utility>

#include "framework/core/timers/VoidDelegate.h"

namespace Dravo::Utilities::StopWatch {

// A one-shot countdown of game time that its owner advances once per frame. It fires once, in the
// frame in which the accumulated frame time reaches LimitTime, and then stays completed, with
// CurrentTime 0, until Reset.
class Timer {
public:
    Timer() = default;

    // Adds this frame's scaled frame time and fires when the limit is reached: marks itself
    // completed, sets CurrentTime to 0, calls FireDelegate (which may Reset it) and returns true.
    // False otherwise, and without counting while disabled or completed.
    bool Update();
    // Arms it again: time 0, not completed; IsEnable stays as it is.
    void Reset() {
        currentTime_ = 0;
        isCompleted_ = false;
    }

    bool IsEnable() const { return isEnable_; }
    void SetIsEnable(bool isEnable) { isEnable_ = isEnable; }
    bool IsCompleted() const { return isCompleted_; }
    void SetIsCompleted(bool isCompleted) { isCompleted_ = isCompleted; }
    // Seconds counted since the last start.
    float CurrentTime() const { return currentTime_; }
    void SetCurrentTime(float currentTime) { currentTime_ = currentTime; }
    float LimitTime() const { return limitTime_; }
    void SetLimitTime(float limitTime) { limitTime_ = limitTime; }
    const VoidDelegate& FireDelegate() const { return fireDelegate_; }
    void SetFireDelegate(VoidDelegate fireDelegate) { fireDelegate_ = std::move(fireDelegate); }
    float RemainingTime() const { return limitTime_ - currentTime_; }

private:
    bool isCompleted_ = false;
    bool isEnable_ = true;
    float currentTime_ = 0;
    float limitTime_ = 0;
    VoidDelegate fireDelegate_;
};

}  // namespace Dravo::Utilities::StopWatch
