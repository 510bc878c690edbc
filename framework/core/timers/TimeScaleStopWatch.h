#pragma once

namespace Dravo::Utilities::StopWatch {

// Measures game time (scaled: it stands still while the time scale is 0) from Start to Stop.
class TimeScaleStopWatch {
public:
    void Start();
    // The span since Start, kept and returned; when not started, the last span measured.
    float Stop();

    bool IsStarted() const { return isStarted_; }
    void SetIsStarted(bool isStarted) { isStarted_ = isStarted; }

private:
    float startUpTime_ = 0;
    float currentTime_ = 0;
    bool isStarted_ = false;
};

}  // namespace Dravo::Utilities::StopWatch
