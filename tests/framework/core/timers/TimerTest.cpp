#include <gtest/gtest.h>

#include <vector>

#include "framework/core/timers/Timer.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::StopWatch {
namespace {

// Quarter-second frames add up exactly in float, so the firing frame is plain to see.
class TimerTest : public qx::testing::EngineTest {
protected:
    void Configure(engine::EngineOptions& options) override { options.FixedDeltaTime = 0.25; }

    // Frames (from 1) in which Update returned true, over `frames` frames.
    std::vector<int> Drive(Timer& timer, int frames) {
        std::vector<int> fired;
        int frame = 0;
        auto ticks = rx::EveryUpdate().Subscribe([&](std::int64_t) {
            ++frame;
            if (timer.Update()) fired.push_back(frame);
        });
        RunFrames(frames);
        return fired;
    }
};

TEST_F(TimerTest, FiresOnceInTheFrameTheLimitIsReachedThenStaysCompleted) {
    Timer timer;
    timer.SetLimitTime(1);
    int fires = 0;
    timer.SetFireDelegate([&] { ++fires; });

    EXPECT_EQ(Drive(timer, 3), std::vector<int>{});
    EXPECT_EQ(timer.CurrentTime(), 0.75F);
    EXPECT_EQ(timer.RemainingTime(), 0.25F);
    EXPECT_EQ(Drive(timer, 4), std::vector<int>{1});
    EXPECT_EQ(fires, 1);
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_EQ(timer.CurrentTime(), 0);
    EXPECT_EQ(timer.RemainingTime(), 1);  // the time was set back to 0 when it fired

    timer.Reset();
    EXPECT_EQ(Drive(timer, 4), std::vector<int>{4});
    EXPECT_EQ(fires, 2);
}

TEST_F(TimerTest, ADisabledTimerNeitherCountsNorFires) {
    Timer timer;
    timer.SetLimitTime(0.5F);
    timer.SetIsEnable(false);
    EXPECT_EQ(Drive(timer, 4), std::vector<int>{});
    EXPECT_EQ(timer.CurrentTime(), 0);

    timer.SetIsEnable(true);
    EXPECT_EQ(Drive(timer, 1), std::vector<int>{});
    timer.SetIsEnable(false);
    EXPECT_EQ(Drive(timer, 2), std::vector<int>{});
    EXPECT_EQ(timer.CurrentTime(), 0.25F);  // frozen
}

TEST_F(TimerTest, ResetFromTheFireDelegateMakesItRepeat) {
    Timer timer;
    timer.SetLimitTime(0.5F);
    timer.SetFireDelegate([&] { timer.Reset(); });
    EXPECT_EQ(Drive(timer, 6), (std::vector<int>{2, 4, 6}));
    EXPECT_TRUE(timer.IsEnable());
}

TEST_F(TimerTest, CountsScaledTimeSoAStoppedClockStopsIt) {
    Timer timer;
    timer.SetLimitTime(0.5F);
    GetEngine().SetTimeScale(0);
    EXPECT_EQ(Drive(timer, 5), std::vector<int>{});
    GetEngine().SetTimeScale(2);
    EXPECT_EQ(Drive(timer, 1), std::vector<int>{1});
}

// At the usual 1/60 s, sixty float frame times add up to just under 1: a one-second limit fires in
// frame 61, as it does wherever frame times are floats.
class TimerAtSixtyTest : public qx::testing::EngineTest {};

TEST_F(TimerAtSixtyTest, AOneSecondLimitFiresInFrameSixtyOne) {
    Timer timer;
    timer.SetLimitTime(1);
    int frame = 0;
    int firedIn = 0;
    auto ticks = rx::EveryUpdate().Subscribe([&](std::int64_t) {
        ++frame;
        if (timer.Update()) firedIn = frame;
    });
    RunFrames(61);
    EXPECT_EQ(firedIn, 61);
}

}  // namespace
}  // namespace Dravo::Utilities::StopWatch
