#pragma once

#include <cstdint>
#include <vector>

namespace Dravo::Utilities::Extends {

// Rounding to multiples and near-equal integer shares.
class MathUtility {
public:
    // floor(value / multiple) * multiple; multiple is not 0.
    static double MultipleFloor(double value, double multiple);
    // The nearest multiple, halves going up.
    static double MultipleRound(double value, double multiple);
    // (sum + index) / count, truncating toward zero, int32 arithmetic; count 0 raises
    // lang::DivideByZeroException.
    static std::int32_t EqualityShareAt(std::int32_t count, std::int32_t sum, std::int32_t index);
    // count shares of sum that differ by at most one, the larger last: (3, 10) gives 3, 3, 4. A
    // negative count raises lang::ArgumentOutOfRangeException.
    static std::vector<std::int32_t> EqualityShare(std::int32_t count, std::int32_t sum);
};

}  // namespace Dravo::Utilities::Extends
