/*
 * Subtracts two readings of game time; the started flag makes a repeated Stop return the stored
 * span instead of measuring again.
 */
#include "framework/core/timers/TimeScaleStopWatch.h"

#include "platform/engine/Time.h"

namespace Dravo::Utilities::StopWatch {

void TimeScaleStopWatch::Start() {
    // Starting again while running moves the start point, which drops the time so far.
    startUpTime_ = engine::Time::time();
    isStarted_ = true;
}

float TimeScaleStopWatch::Stop() {
    if (!isStarted_) return currentTime_;
    currentTime_ = engine::Time::time() - startUpTime_;
    isStarted_ = false;
    return currentTime_;
}

}  // namespace Dravo::Utilities::StopWatch
