#pragma once

#include <string>

namespace Dravo::Utilities::Extends::detail {

// Writes a number as fixed-point text under the invariant culture, the way the program's number
// formats do: the value is first taken to `significant` significant digits (7 for a float, 15 for a
// double), its point moved right by `shift` places (percent formats), then rounded half away from
// zero to `maxDecimals` decimals; trailing zero decimals are left out, ',' groups the integer part
// when asked. A value that rounds to zero has no sign. Infinities and NaN give "Infinity",
// "-Infinity" and "NaN".
std::string FixedText(double value, int significant, int shift, int maxDecimals, bool groups);

// Groups the decimal digits of a whole number in threes with ','.
std::string GroupedInteger(long long value);

// The same for a finite whole number held in a double, written with all its exact digits (a
// float's whole values reach 3.4e38, past any integer type). Zero has no sign.
std::string GroupedWhole(double whole);

}  // namespace Dravo::Utilities::Extends::detail
