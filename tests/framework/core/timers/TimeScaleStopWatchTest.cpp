/*
 * Checks a stopwatch that counts scaled game time, using quarter-second frames whose sums are
 * exact in float.
 */
#include <gtest/gtest.h>

#include "framework/core/timers/TimeScaleStopWatch.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::StopWatch {
namespace {

class TimeScaleStopWatchTest : public qx::testing::EngineTest {
protected:
    void Configure(engine::EngineOptions& options) override { options.FixedDeltaTime = 0.25; }
};

TEST_F(TimeScaleStopWatchTest, MeasuresGameTimeAndRepeatsTheLastSpanOnceStopped) {
    TimeScaleStopWatch watch;
    EXPECT_EQ(watch.Stop(), 0);  // never started

    watch.Start();
    EXPECT_TRUE(watch.IsStarted());
    RunFrames(2);
    GetEngine().SetTimeScale(0);
    RunFrames(3);  // game time stands still
    GetEngine().SetTimeScale(1);
    RunFrames(1);
    // Two frames before the halt and one after it count, 3 x 0.25 = 0.75; the three at scale 0 add
    // nothing.
    EXPECT_EQ(watch.Stop(), 0.75F);
    EXPECT_FALSE(watch.IsStarted());

    RunFrames(4);
    EXPECT_EQ(watch.Stop(), 0.75F);
}

}  // namespace
}  // namespace Dravo::Utilities::StopWatch
