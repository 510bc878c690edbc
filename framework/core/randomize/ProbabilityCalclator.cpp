#include "framework/core/randomize/ProbabilityCalclator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace Dravo::Utilities {
namespace {

// The number of decimals of the percent's general text with seven significant digits: "12.5" has
// 1, "40" none, "0.0001" 4. Texts in exponent form count none.
int GeneralTextDecimals(float percent) {
    if (!std::isfinite(percent) || percent == 0) return 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", std::fabs(static_cast<double>(percent)));
    const std::string text = buffer;  // d.dddddde±XX
    const int pointPosition = std::atoi(text.c_str() + text.find('e') + 1) + 1;
    if (pointPosition > 7 || pointPosition < -3) return 0;
    std::string digits = text.substr(0, 1) + text.substr(2, 6);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int decimals = static_cast<int>(digits.size()) - pointPosition;
    return decimals > 0 ? decimals : 0;
}

// Float to int32 truncating toward zero; beyond the range it saturates, NaN gives 0.
std::int32_t Truncate(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0F) return std::numeric_limits<std::int32_t>::max();
    if (value < -2147483648.0F) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace

bool ProbabilityCalclator::DetectFromPercent(float percent) {
    const int decimals = GeneralTextDecimals(percent);
    const std::int32_t scale = Truncate(static_cast<float>(std::pow(10.0, decimals)));
    // scale * 100 in int32 arithmetic, wrapping as the game's integers do.
    const auto modulus = static_cast<std::uint32_t>(scale) * 100U;
    const std::int32_t threshold = Truncate(percent * static_cast<float>(scale));
    const auto remainder = static_cast<std::int32_t>(_xorshift.ValueNative() % modulus);
    return remainder < threshold;
}

}  // namespace Dravo::Utilities
