#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/extends/ParseResult.h"
#include "framework/core/reflection/EnumEntry.h"
#include "platform/lang/Decimal.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Object.h"

namespace engine {
class Component;
class GameObject;
template <typename T>
class Handle;
}  // namespace engine

namespace rx {
template <class T>
class Observable;
template <class T>
class ReactiveCollection;
template <class T>
class ReactiveProperty;
template <class T>
class ReadOnlyReactiveProperty;
}  // namespace rx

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

    // The grammar of ToFloat, into a base-10 decimal, exact for the digits it keeps: past 96 bits
    // of coefficient or 28 decimals the rest is rounded half to even; a whole part beyond 96 bits
    // fails.
    static ParseResult<lang::Decimal> ToDecimal(std::string_view text);
    static ParseResult<lang::Decimal> ToDecimal(const std::string& text) { return ToDecimal(std::string_view(text)); }
    static ParseResult<lang::Decimal> ToDecimal(const char* text) {
        return text ? ToDecimal(std::string_view(text)) : ParseResult<lang::Decimal>{};
    }
    static ParseResult<lang::Decimal> ToDecimal(const std::optional<std::string>& text) {
        return text ? ToDecimal(std::string_view(*text)) : ParseResult<lang::Decimal>{};
    }

    // The value of T whose declared name (EnumEntries) is the text, letter case ignored (ASCII).
    // lang::ArgumentException for a text that names no value, lang::ArgumentNullException for a
    // missing text.
    template <NamedEnum T>
    static T ToEnum(std::string_view text) {
        for (const auto& entry : EnumEntries(T{}))
            if (EqualsIgnoringCase(entry.Name, text)) return entry.Value;
        throw lang::ArgumentException("Requested value '" + std::string(text) + "' was not found.");
    }
    template <NamedEnum T>
    static T ToEnum(const std::string& text) {
        return ToEnum<T>(std::string_view(text));
    }
    template <NamedEnum T>
    static T ToEnum(const char* text) {
        if (text == nullptr) throw lang::ArgumentNullException("Value cannot be null. (Parameter 'value')");
        return ToEnum<T>(std::string_view(text));
    }
    template <NamedEnum T>
    static T ToEnum(const std::optional<std::string>& text) {
        if (!text) throw lang::ArgumentNullException("Value cannot be null. (Parameter 'value')");
        return ToEnum<T>(std::string_view(*text));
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

    // |a - b| < tolerance, in single precision.
    static bool EqualsTolerance(float a, float b, float tolerance = 0.001F) {
        return std::fabs(a - b) < tolerance;
    }

    // from <= value <= to.
    template <class T>
    static bool IsRange(const T& value, const T& from, const T& to) {
        return !(value < from) && !(to < value);
    }

    // Some entry equals the text exactly (letter case counts).
    static bool ToBoolOriginalList(std::string_view text, const std::vector<std::string>& list) {
        for (const std::string& entry : list) {
            if (entry == text) return true;
        }
        return false;
    }

    // The held T, or failure with no object; the pointer lives as long as the value's holders.
    template <class T>
    static ParseResult<const T*> ToCast(const lang::Object& value) {
        const T* held = value.As<T>();
        return {held != nullptr, held};
    }
    template <class T>
    static ParseResult<T*> ToCast(lang::Object& value) {
        T* held = value.As<T>();
        return {held != nullptr, held};
    }

    // The predicate's answer when the value is a T; false, without calling it, otherwise.
    template <class T, class Predicate>
    static bool ToConditionalCast(const lang::Object& value, Predicate&& predicate) {
        const T* held = value.As<T>();
        return held != nullptr && predicate(*held);
    }

    // Calls the function when the value is a T; its answer is not used.
    template <class T, class Function>
    static void ToLambdaCast(const lang::Object& value, Function&& function) {
        if (const T* held = value.As<T>()) static_cast<void>(function(*held));
    }

    // Adds target's entries to current in target's order; a key current already holds raises
    // lang::ArgumentException, the entries added before it staying added.
    template <class Dictionary>
    static void Merge(Dictionary& current, const Dictionary& target) {
        for (const auto& [key, value] : target) {
            if (!current.emplace(key, value).second) {
                throw lang::ArgumentException("An item with the same key has already been added.");
            }
        }
    }

    // Over scene objects and reactive values: declared here, defined in ObjectExtendsEngine.h, which
    // the callers of these include (so a caller that wants ToInt does not pull the engine and rx).
    template <class T>
    static ParseResult<T*> GetComponentSave(const engine::GameObject& object);
    template <class T, class Function>
    static void GetComponentSaveLambda(const engine::GameObject& object, Function&& function);
    template <class T>
    static T* GetCacheComponent(const engine::Component& self, std::optional<engine::Handle<T>>& cache);
    template <class Any>
    static void DestroyWithInactive(const Any& receiver, engine::GameObject& object);
    template <class T, class Predicate>
    static bool Exists(const rx::ReactiveCollection<T>& collection, Predicate&& predicate);
    template <class T, class Selector>
    static auto SwitchAccess(const rx::Observable<T>& source, Selector selector);
    template <class T, class Selector>
    static auto SwitchAccess(const rx::ReactiveProperty<T>& source, Selector selector);
    template <class T, class Selector>
    static auto SwitchAccess(const rx::ReadOnlyReactiveProperty<T>& source, Selector selector);

    // The size with a unit: divided by standard while it is above standard and a larger unit is left,
    // then "{0:0.#} {1}" with "B", "KB", "MB" or "GB" ("1.5 KB", "1024 B"). A scale outside 0..3
    // raises lang::ArgumentOutOfRangeException.
    static std::string ToReadableSize(std::int32_t size, std::int32_t scale = 0,
                                      std::int32_t standard = 1024) {
        return ReadableSize(static_cast<double>(size), scale, standard);
    }
    static std::string ToReadableSize(std::int64_t size, std::int32_t scale = 0,
                                      std::int32_t standard = 1024) {
        return ReadableSize(static_cast<double>(size), scale, standard);
    }
    static std::string ToReadableSize(float size, std::int32_t scale = 0, std::int32_t standard = 1024) {
        return ReadableSize(static_cast<double>(size), scale, standard);
    }
    static std::string ToReadableSize(double size, std::int32_t scale = 0, std::int32_t standard = 1024) {
        return ReadableSize(size, scale, standard);
    }

private:
    static std::string ReadableSize(double size, std::int32_t scale, std::int32_t standard);
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        for (std::size_t i = 0; i < a.size(); ++i)
            if (lower(a[i]) != lower(b[i])) return false;
        return true;
    }
};

}  // namespace Dravo::Utilities::Extends
