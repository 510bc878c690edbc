#pragma once

#include <cstdint>

#include "platform/rx/schedulers/FrameScheduler.h"

namespace tasktest {

// A bare frame loop over an installed scheduler, for tasks tested without the engine. Frame n
// ends at time n * Delta (a power of two, so the sums are exact).
class FrameLoop {
public:
    static constexpr double Delta = 0.25;

    void RunFrame(double delta = Delta) {
        clock_.FrameCount += 1;
        clock_.Time += delta;
        clock_.UnscaledTime += Delta;
        clock_.DeltaTime = delta;
        clock_.UnscaledDeltaTime = Delta;
        scheduler_.BeginFrame(clock_);
        scheduler_.RunPhase(rx::FramePhase::Update);
        scheduler_.RunPhase(rx::FramePhase::LateUpdate);
        scheduler_.RunPhase(rx::FramePhase::EndOfFrame);
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) RunFrame();
    }

    std::int64_t Frame() const { return clock_.FrameCount; }
    rx::FrameScheduler& Scheduler() { return scheduler_; }

private:
    rx::FrameScheduler scheduler_;
    rx::FrameScheduler::Installation installation_{scheduler_};
    rx::FrameClock clock_;
};

}  // namespace tasktest
