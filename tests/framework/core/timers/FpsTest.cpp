/*
 * Checks a frame rate counter that averages the last frame times, its buffer size being the
 * argument of Counter. The engine's fixed step sets the frame times, so the readings can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "framework/core/timers/Fps.h"
#include "platform/lang/Exceptions.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities {
namespace {

class FpsTest : public qx::testing::EngineTest {};

TEST_F(FpsTest, HasNoValueUntilTheBufferIsFullThenReadsTheFrameRate) {
    Fps fps;
    const auto counter = fps.Counter(10);
    RunFrames(9);
    EXPECT_FALSE(counter.HasValue());
    RunFrames(1);
    ASSERT_TRUE(counter.HasValue());
    EXPECT_FLOAT_EQ(counter.Value(), 60);
    RunFrames(50);
    EXPECT_FLOAT_EQ(counter.Value(), 60);
}

TEST_F(FpsTest, AveragesTheLastFrameTimesOnly) {
    Fps fps;
    const auto counter = fps.Counter(2);
    std::vector<float> readings;
    auto seen = counter.Subscribe([&](float value) { readings.push_back(value); });

    GetEngine().SetFixedDeltaTime(0.5);
    RunFrames(2);  // 0.5, 0.5
    GetEngine().SetFixedDeltaTime(0.25);
    RunFrames(1);  // 0.5, 0.25
    RunFrames(1);  // 0.25, 0.25
    // The first frame gives no reading, as the buffer of two is not full. After that 1 / 0.5 = 2,
    // 1 / ((0.5 + 0.25) / 2) = 2.67 and 1 / 0.25 = 4.
    EXPECT_EQ(readings, (std::vector<float>{2, 1.0F / 0.375F, 4}));
}

TEST_F(FpsTest, DisposeEndsEveryCounterItMade) {
    Fps fps;
    const auto one = fps.Counter(1);
    const auto three = fps.Counter(3);
    RunFrames(3);
    fps.Dispose();
    EXPECT_TRUE(one.IsDisposed());
    EXPECT_TRUE(three.IsDisposed());
    EXPECT_FLOAT_EQ(one.Value(), 60);  // keeps its last reading
    EXPECT_THROW(static_cast<void>(fps.Counter(0)), lang::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Dravo::Utilities
