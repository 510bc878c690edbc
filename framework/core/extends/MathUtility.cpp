/*
 * Rounds to multiples by flooring and splits integer sums into shares by adding each index before
 * dividing.
 */
#include "framework/core/extends/MathUtility.h"

#include <cmath>
#include <limits>

#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities::Extends {

double MathUtility::MultipleFloor(double value, double multiple) {
    return std::floor(value / multiple) * multiple;
}

double MathUtility::MultipleRound(double value, double multiple) {
    // Half a multiple is added before flooring: with multiple 5, 7.5 gives 10 and -7.5 gives -5.
    return MultipleFloor(value + multiple * 0.5, multiple);
}

std::int32_t MathUtility::EqualityShareAt(std::int32_t count, std::int32_t sum, std::int32_t index) {
    // Added as unsigned so that overflow wraps instead of being undefined.
    const auto total =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(sum) + static_cast<std::uint32_t>(index));
    if (count == 0) throw lang::DivideByZeroException();
    // The lowest int32 divided by -1 is 2147483648, one above the int32 maximum.
    if (count == -1 && total == std::numeric_limits<std::int32_t>::min()) throw lang::OverflowException();
    return total / count;
}

std::vector<std::int32_t> MathUtility::EqualityShare(std::int32_t count, std::int32_t sum) {
    if (count < 0) throw lang::ArgumentOutOfRangeException("count");
    std::vector<std::int32_t> shares;
    shares.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) shares.push_back(EqualityShareAt(count, sum, i));
    return shares;
}

}  // namespace Dravo::Utilities::Extends
