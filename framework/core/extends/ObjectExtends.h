#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/core/extends/ParseResult.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Object.h"

namespace Dravo::Utilities::Extends {

// Conversions whose receiver is the value converted. Text parsing uses the invariant culture:
// '.' decimal point, ',' group separator, U+00A4 (UTF-8) currency sign, ASCII white space.
struct ObjectExtends {
    // The currency number style: leading and trailing white space, one sign leading or trailing
    // ('+' or '-'), parentheses for a negative value, ',' groups after the first digit, one currency
    // sign, and a '.' whose following digits are all zero. Anything else, or a value outside int32,
    // fails with 0.
    static ParseResult<std::int32_t> ToInt(std::string_view text);
    static ParseResult<std::int32_t> ToInt(const std::string& text) { return ToInt(std::string_view(text)); }
    static ParseResult<std::int32_t> ToInt(const char* text) {
        return text ? ToInt(std::string_view(text)) : ParseResult<std::int32_t>{};
    }
    static ParseResult<std::int32_t> ToInt(const std::optional<std::string>& text) {
        return text ? ToInt(std::string_view(*text)) : ParseResult<std::int32_t>{};
    }

    // The same number as int32; an enumeration gives its numeric value. Outside the int32 range
    // raises lang::OverflowException.
    template <class T>
    requires((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>) static std::int32_t
        ToInt(T value) {
        if constexpr (std::is_enum_v<T>) {
            return ToInt(static_cast<std::underlying_type_t<T>>(value));
        } else {
            if (!std::in_range<std::int32_t>(value)) {
                throw lang::OverflowException("Value was either too large or too small for an Int32.");
            }
            return static_cast<std::int32_t>(value);
        }
    }

    // Decimal digits with at most one '.', nothing else (no sign, space, group or exponent);
    // correctly rounded. A value beyond the float range fails.
    static ParseResult<float> ToFloat(std::string_view text);
    static ParseResult<float> ToFloat(const std::string& text) { return ToFloat(std::string_view(text)); }
    static ParseResult<float> ToFloat(const char* text) {
        return text ? ToFloat(std::string_view(text)) : ParseResult<float>{};
    }
    static ParseResult<float> ToFloat(const std::optional<std::string>& text) {
        return text ? ToFloat(std::string_view(*text)) : ParseResult<float>{};
    }

    // "True" or "False" in any letter case, white space around allowed.
    static ParseResult<bool> ToBool(std::string_view text);
    static ParseResult<bool> ToBool(const std::string& text) { return ToBool(std::string_view(text)); }
    static ParseResult<bool> ToBool(const char* text) {
        return text ? ToBool(std::string_view(text)) : ParseResult<bool>{};
    }
    static ParseResult<bool> ToBool(const std::optional<std::string>& text) {
        return text ? ToBool(std::string_view(*text)) : ParseResult<bool>{};
    }

    // True for a missing value or the empty text; false for any other text and every non-text.
    static bool IsNullOrEmpty(const lang::Object& value);
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
    static bool IsNullOrEmpty(const char* text) { return !text || *text == '\0'; }
};

}  // namespace Dravo::Utilities::Extends
