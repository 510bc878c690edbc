#include "framework/core/timers/Timer.h"

#include "platform/engine/Time.h"

namespace Dravo::Utilities::StopWatch {

bool Timer::Update() {
    if (!isEnable_ || isCompleted_) return false;
    currentTime_ += engine::Time::deltaTime();
    if (currentTime_ < limitTime_) return false;
    isCompleted_ = true;
    currentTime_ = 0;
    // A copy: the delegate may replace itself.
    if (VoidDelegate fire = fireDelegate_) fire();
    return true;
}

}  // namespace Dravo::Utilities::StopWatch
