#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/lang/DateTime.h"

namespace Dravo::Utilities::Extends {

// Number formats and counted repetition, under the invariant culture (',' groups, '.' decimals).
struct PrimitiveExtensions {
    // Calls action(1), action(2), ..., action(count); nothing when count < 1.
    template <class Action>
    static void Times(std::int32_t count, Action&& action) {
        for (std::int32_t i = 1; i <= count; ++i) action(i);
    }

    // The number of decimal digits; 0 gives 1. A negative value counts the digits of its magnitude.
    static std::int32_t Digit(std::int32_t value);

    // "#,0": ',' every three digits, no decimals ("1,234,567", "-1,234"). A float is taken to seven
    // significant digits, then to the nearest whole number, halves away from zero.
    static std::string Numbers(std::int32_t value);
    static std::string Numbers(std::int64_t value);
    static std::string Numbers(float value);

    // "yyyyMMddHHmmss".
    static std::string TimeStamp(const lang::DateTime& time);

    // "P0": the value times 100 as a whole number (seven significant digits first, halves away from
    // zero) in the invariant percent pattern "n %" / "-n %": 0.5 gives "50 %".
    static std::string Percent(float value);
};

}  // namespace Dravo::Utilities::Extends
