/*
 * Turns numbers into decimal text by working on strings of digits. FixedText lets snprintf round
 * to the significant digits, then does its second rounding and the layout on those characters. The
 * whole-number writers print plain digits first and, like FixedText, leave the commas to Group.
 */
#include "framework/core/extends/detail/DecimalText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Dravo::Utilities::Extends::detail {
namespace {

std::string Group(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before digit i when the count of digits from there on is a multiple of
        // three: 1234567 gets one at i = 1 (6 left) and at i = 4 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string FixedText(double value, int significant, int shift, int maxDecimals, bool groups) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // value = 0.D x 10^point, D the significant digits.
    std::string digits;
    int point = 0;
    if (value != 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
        const std::string text = buffer;
        const std::size_t e = text.find('e');
        for (std::size_t i = 0; i < e; ++i) {
            if (text[i] != '.') digits += text[i];
        }
        // The exponent places the point after the first digit, hence the + 1: 1234.5 at 7 digits
        // prints as 1.234500e+03, giving digits 1234500 and point 4.
        point = std::atoi(text.c_str() + e + 1) + 1 + shift;
    }

    // Keep the digits down to the last decimal, rounding half away from zero on the next one.
    const int keep = point + maxDecimals;
    // The value is below a tenth of the last decimal's unit, too small to round up: 0.04 to no
    // decimals has point -1 and keep -1.
    if (keep < 0) {
        digits.clear();
    } else if (static_cast<std::size_t>(keep) < digits.size()) {
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
                digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                // The carry ran past the first digit: 9.995 to two decimals goes from 999 to 000,
                // then 1000 with point 2, so 10.
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
    }
    const auto digitAt = [&](int position) {
        return position >= 0 && static_cast<std::size_t>(position) < digits.size()
                   ? digits[static_cast<std::size_t>(position)]
                   : '0';
    };

    std::string whole;
    for (int i = 0; i < point; ++i) whole += digitAt(i);
    if (whole.empty()) whole.push_back('0');
    std::string fraction;
    for (int j = 0; j < maxDecimals; ++j) fraction += digitAt(point + j);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();

    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += groups ? Group(whole) : whole;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    return out;
}

std::string GroupedInteger(long long value) {
    // Negated as unsigned, because the most negative long long has no positive counterpart in its
    // own type.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string out = value < 0 ? "-" : "";
    out += Group(std::to_string(magnitude));
    return out;
}

std::string GroupedWhole(double whole) {
    char buffer[400];  // the largest double has 309 digits
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(whole));
    std::string out = whole < 0 ? "-" : "";
    out += Group(buffer);
    return out;
}

}  // namespace Dravo::Utilities::Extends::detail
