#include "framework/core/extends/ObjectExtends.h"

#include <array>
#include <charconv>
#include <system_error>

#include "framework/core/extends/detail/DecimalText.h"

namespace Dravo::Utilities::Extends {
namespace {

constexpr std::string_view CurrencySign = "\xC2\xA4";  // U+00A4

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Trailing NUL characters count as the end of the text.
bool AtEnd(std::string_view text, std::size_t p) {
    for (; p < text.size(); ++p) {
        if (text[p] != '\0') return false;
    }
    return true;
}

}  // namespace

ParseResult<std::int32_t> ObjectExtends::ToInt(std::string_view text) {
    std::size_t p = 0;
    const std::size_t n = text.size();
    bool negative = false;
    bool signed_ = false;   // a sign or an opening parenthesis has been read
    bool parens = false;    // an opening parenthesis still waits for its closing one
    bool currency = false;  // the currency sign has been read

    // Leading part. White space may not follow a sign unless the currency sign came before it.
    while (p < n) {
        const char c = text[p];
        if (IsWhite(c) && !(signed_ && !currency)) {
            ++p;
        } else if (!signed_ && (c == '+' || c == '-')) {
            signed_ = true;
            negative = c == '-';
            ++p;
        } else if (!signed_ && c == '(') {
            signed_ = parens = negative = true;
            ++p;
        } else if (!currency && text.substr(p).starts_with(CurrencySign)) {
            currency = true;
            p += CurrencySign.size();
        } else {
            break;
        }
    }

    // Digits with groups, and one decimal point whose fraction must be zero.
    std::int64_t magnitude = 0;
    bool digits = false;
    bool point = false;
    bool fraction = false;  // a non-zero digit after the point
    bool tooLarge = false;
    while (p < n) {
        const char c = text[p];
        if (IsDigit(c)) {
            digits = true;
            if (point) {
                fraction = fraction || c != '0';
            } else if (!tooLarge) {
                magnitude = magnitude * 10 + (c - '0');
                tooLarge = magnitude > 2147483648LL;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ',' && digits && !point) {
            // group separator: accepted anywhere once a digit has been read
        } else {
            break;
        }
        ++p;
    }
    if (!digits) return {};

    // Trailing part: white space anywhere, a sign when none came before, the closing parenthesis,
    // the currency sign when it has not been read.
    while (p < n) {
        const char c = text[p];
        if (IsWhite(c)) {
            ++p;
        } else if (!signed_ && (c == '+' || c == '-')) {
            signed_ = true;
            negative = c == '-';
            ++p;
        } else if (c == ')' && parens) {
            parens = false;
            ++p;
        } else if (!currency && text.substr(p).starts_with(CurrencySign)) {
            currency = true;
            p += CurrencySign.size();
        } else {
            break;
        }
    }
    if (parens || !AtEnd(text, p) || fraction || tooLarge) return {};

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (!std::in_range<std::int32_t>(value)) return {};
    return {true, static_cast<std::int32_t>(value)};
}

namespace {

// The length of the number in ToFloat's grammar (digits with at most one '.', trailing NULs
// allowed after it), or none when the text is not one.
std::optional<std::size_t> PlainDecimalLength(std::string_view text) {
    std::size_t end = 0;
    bool digits = false;
    bool point = false;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits || !AtEnd(text, end)) return std::nullopt;
    return end;
}

}  // namespace

ParseResult<float> ObjectExtends::ToFloat(std::string_view text) {
    const std::optional<std::size_t> length = PlainDecimalLength(text);
    if (!length) return {};
    const std::size_t end = *length;

    float value = 0;
    const auto [last, error] =
        std::from_chars(text.data(), text.data() + end, value, std::chars_format::fixed);
    if (error != std::errc() || last != text.data() + end) return {};
    return {true, value};
}

ParseResult<lang::Decimal> ObjectExtends::ToDecimal(std::string_view text) {
    const std::optional<std::size_t> length = PlainDecimalLength(text);
    if (!length) return {};
    const std::optional<lang::Decimal> value = lang::Decimal::FromDigits(text.substr(0, *length));
    if (!value) return {};
    return {true, *value};
}

ParseResult<bool> ObjectExtends::ToBool(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && (IsWhite(text[first]) || text[first] == '\0')) ++first;
    while (last > first && (IsWhite(text[last - 1]) || text[last - 1] == '\0')) --last;
    const std::string_view word = text.substr(first, last - first);

    const auto equalsIgnoringCase = [word](std::string_view expected) {
        if (word.size() != expected.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = word[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != expected[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return {true, true};
    if (equalsIgnoringCase("false")) return {true, false};
    return {};
}

bool ObjectExtends::IsNullOrEmpty(const lang::Object& value) {
    if (!value.HasValue()) return true;
    if (const auto* text = value.As<std::string>()) return text->empty();
    if (const auto* text = value.As<std::optional<std::string>>()) return !*text || (*text)->empty();
    return false;
}

std::string ObjectExtends::ReadableSize(double size, std::int32_t scale, std::int32_t standard) {
    static constexpr std::array<std::string_view, 4> Units = {"B", "KB", "MB", "GB"};
    if (scale < 0 || scale >= static_cast<std::int32_t>(Units.size()))
        throw lang::ArgumentOutOfRangeException("scale");
    while (scale != 3 && size > standard) {
        size /= standard;
        ++scale;
    }
    return detail::FixedText(size, 15, 0, 1, false) + " " +
           std::string(Units[static_cast<std::size_t>(scale)]);
}

}  // namespace Dravo::Utilities::Extends
