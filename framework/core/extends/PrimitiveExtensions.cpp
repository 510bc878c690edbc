/*
 * Turns numbers and dates into display text and counts decimal digits. The formatters keep no
 * state and leave grouping and rounding to the detail helpers, except that the float form of
 * Numbers rounds the value itself first. Percent and Numbers both let non-finite values through as
 * plain text.
 */
#include "framework/core/extends/PrimitiveExtensions.h"

#include <cmath>
#include <cstdio>

#include "framework/core/extends/detail/DecimalText.h"

namespace Dravo::Utilities::Extends {

std::int32_t PrimitiveExtensions::Digit(std::int32_t value) {
    // Widened before negating because the magnitude of -2147483648 does not fit 32 bits; it counts
    // as 10 digits.
    std::int64_t rest = value < 0 ? -static_cast<std::int64_t>(value) : value;
    std::int32_t digits = 1;
    while (rest >= 10) {
        rest /= 10;
        ++digits;
    }
    return digits;
}

std::string PrimitiveExtensions::Numbers(std::int32_t value) { return detail::GroupedInteger(value); }

std::string PrimitiveExtensions::Numbers(std::int64_t value) { return detail::GroupedInteger(value); }

std::string PrimitiveExtensions::Numbers(float value) {
    if (!std::isfinite(value)) return detail::FixedText(value, 7, 0, 0, true);
    // Rounded on the exact single (a double holds every float exactly): 16777215 stays itself and
    // 0.49999997 goes to 0, where rounding to seven digits first would move both.
    const double whole = std::round(static_cast<double>(value));
    // Rounding -0.3 gives negative zero; replacing it with plain 0.0 keeps a minus sign out of the
    // text.
    return detail::GroupedWhole(whole == 0 ? 0.0 : whole);
}

std::string PrimitiveExtensions::TimeStamp(const lang::DateTime& time) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return buffer;
}

std::string PrimitiveExtensions::Percent(float value) {
    std::string number = detail::FixedText(value, 7, 2, 0, true);
    // The suffix test also catches negative infinity, so no non-finite value gets a percent sign.
    if (number == "NaN" || number.ends_with("Infinity")) return number;
    return number + " %";
}

}  // namespace Dravo::Utilities::Extends
