#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/timers/Flashing.h"

namespace Dravo::Utilities {
namespace {

TEST(Flashing, EachCallAdvancesThePhaseByTheAngularFrequencyStep) {
    Flashing flashing;
    EXPECT_FLOAT_EQ(flashing.GetValue(), std::sin(0.1665F) * 0.5F + 0.5F);
    EXPECT_FLOAT_EQ(flashing.GetValue(), std::sin(0.333F) * 0.5F + 0.5F);

    Flashing slow;
    slow.SetAngularFrequency(0);
    EXPECT_FLOAT_EQ(slow.GetValue(), 0.5F);
    slow.SetAngularFrequency(-5);
    EXPECT_FLOAT_EQ(slow.GetValue(), std::sin(-0.1665F) * 0.5F + 0.5F);
}

}  // namespace
}  // namespace Dravo::Utilities
