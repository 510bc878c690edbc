/*
 * Checks that the shared Analytics instance counts both Initialize calls and that Reset clears the
 * count, called first so earlier calls don't matter.
 */
#include <gtest/gtest.h>

#include "platform/stats/Analytics.h"

namespace stats {
namespace {

TEST(AnalyticsTest, EachStartIsCountedUntilReset) {
    Analytics::Reset();
    EXPECT_EQ(Analytics::Instance().initializeCount(), 0);
    Analytics::Instance().Initialize();
    Analytics::Instance().Initialize();
    EXPECT_EQ(Analytics::Instance().initializeCount(), 2);
    Analytics::Reset();
    EXPECT_EQ(Analytics::Instance().initializeCount(), 0);
}

}  // namespace
}  // namespace stats
