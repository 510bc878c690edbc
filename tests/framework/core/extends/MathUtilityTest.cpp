/*
 * Checks rounding to multiples and the splitting of a whole number into near-equal shares.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "framework/core/extends/MathUtility.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities::Extends {
namespace {

// 7.5 / 5 is 1.5 and rounds to 2, giving 10. The floor goes towards minus infinity, so -0.1 gives
// -5.
TEST(MathUtility, MultiplesFloorAndRound) {
    EXPECT_EQ(MathUtility::MultipleRound(7.5, 5), 10);
    EXPECT_EQ(MathUtility::MultipleRound(7.4, 5), 5);
    EXPECT_EQ(MathUtility::MultipleFloor(9.9, 5), 5);
    EXPECT_EQ(MathUtility::MultipleFloor(-0.1, 5), -5);
    EXPECT_EQ(MathUtility::MultipleRound(-2.5, 5), 0);  // halves go up
}

TEST(MathUtility, SharesDifferByAtMostOneAndAddUp) {
    using Shares = std::vector<std::int32_t>;
    // 10 over 3 is 3 with 1 left over, and the remainder goes to the last shares. Shares therefore
    // ascend, and back minus front is the largest difference.
    EXPECT_EQ(MathUtility::EqualityShare(3, 10), (Shares{3, 3, 4}));
    EXPECT_EQ(MathUtility::EqualityShare(4, 2), (Shares{0, 0, 1, 1}));
    EXPECT_EQ(MathUtility::EqualityShare(1, 7), (Shares{7}));
    EXPECT_EQ(MathUtility::EqualityShare(0, 7), Shares{});
    for (int count = 1; count <= 7; ++count) {
        const Shares shares = MathUtility::EqualityShare(count, 23);
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 23) << count;
        EXPECT_LE(shares.back() - shares.front(), 1) << count;
    }
    EXPECT_EQ(MathUtility::EqualityShareAt(3, 10, 2), 4);
    // A count of zero gives an empty list above, but asking for a single share divides by it.
    EXPECT_THROW(MathUtility::EqualityShareAt(0, 10, 0), lang::DivideByZeroException);
    EXPECT_THROW(MathUtility::EqualityShare(-1, 10), lang::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
