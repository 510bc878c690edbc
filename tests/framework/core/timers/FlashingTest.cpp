#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

#include "framework/core/timers/Flashing.h"

namespace Dravo::Utilities {
namespace {

std::vector<float> Values(Flashing& flashing, int calls) {
    std::vector<float> values;
    for (int i = 0; i < calls; ++i) values.push_back(flashing.GetValue());
    return values;
}

TEST(Flashing, SwingsWithinZeroToOneAndRepeatsAfterOnePeriod) {
    // A rate whose period is exactly 60 calls of the fixed step.
    constexpr int period = 60;
    Flashing flashing;
    flashing.SetAngularFrequency(static_cast<float>(2 * std::numbers::pi / (Flashing::Fps * period)));
    const std::vector<float> values = Values(flashing, 3 * period);

    for (const float v : values) {
        EXPECT_GE(v, 0.0F);
        EXPECT_LE(v, 1.0F);
    }
    for (int i = 0; i + period < static_cast<int>(values.size()); ++i)
        EXPECT_NEAR(values[i], values[i + period], 1e-3F) << i;
    // One period reaches both ends and comes back to the middle it started from.
    const auto [low, high] = std::minmax_element(values.begin(), values.begin() + period);
    EXPECT_NEAR(*low, 0.0F, 1e-2F);
    EXPECT_NEAR(*high, 1.0F, 1e-2F);
    EXPECT_NEAR(values[period - 1], 0.5F, 1e-3F);
    EXPECT_GT(values[0], 0.5F);  // a positive rate rises first
}

TEST(Flashing, ARateOfZeroStaysInTheMiddleAndANegativeRateMirrors) {
    Flashing still;
    still.SetAngularFrequency(0);
    for (const float v : Values(still, 100)) EXPECT_FLOAT_EQ(v, 0.5F);

    Flashing up;
    Flashing down;
    down.SetAngularFrequency(-up.AngularFrequency());
    const std::vector<float> rising = Values(up, 50);
    const std::vector<float> falling = Values(down, 50);
    for (std::size_t i = 0; i < rising.size(); ++i) EXPECT_NEAR(rising[i] + falling[i], 1.0F, 1e-5F) << i;
}

}  // namespace
}  // namespace Dravo::Utilities
