/*
 * Expands placeholders in a single left-to-right pass that appends to one result and counts faults
 * instead of throwing. At an opening brace the scan finds the next closing brace and has the text
 * between them parsed; a parsed placeholder is replaced by its padded argument, and a rejected one
 * leaves its brace as plain text. Argument texts are never scanned themselves, so braces inside
 * them come out unchanged.
 */
#include "platform/lang/CompositeFormat.h"

#include <cstddef>
#include <optional>

namespace lang {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters, not bytes: UTF-8 continuation bytes do not count.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

struct Placeholder {
    // The largest size_t serves as that mark, so the caller's one bounds check also covers
    // overlong numbers.
    std::size_t Index = 0;  // past the last argument when the number is too long to be one
    std::int64_t Width = 0;
};

// The inside of "{...}": digits, then an optional ",[-]digits", then an optional ":anything".
std::optional<Placeholder> ReadPlaceholder(std::string_view inside) {
    constexpr std::size_t MaxDigits = 9;
    Placeholder placeholder;
    std::size_t i = 0;
    if (i == inside.size() || !IsDigit(inside[i])) return std::nullopt;
    for (; i < inside.size() && IsDigit(inside[i]); ++i) {
        // Nine digits reach at most 999999999, so the product cannot overflow; a tenth digit, even
        // after leading zeros, makes the index unmatchable.
        if (i < MaxDigits) placeholder.Index = placeholder.Index * 10 + static_cast<std::size_t>(inside[i] - '0');
        else placeholder.Index = static_cast<std::size_t>(-1);
    }
    if (i < inside.size() && inside[i] == ',') {
        ++i;
        const bool left = i < inside.size() && inside[i] == '-';
        if (left) ++i;
        const std::size_t start = i;
        for (; i < inside.size() && IsDigit(inside[i]); ++i) {
            if (i - start < MaxDigits) placeholder.Width = placeholder.Width * 10 + (inside[i] - '0');
        }
        // A comma needs at least one digit after it: "0," and "0,-" are both malformed.
        if (i == start) return std::nullopt;
        if (left) placeholder.Width = -placeholder.Width;
    }
    // Whatever follows the colon is accepted unread, while a space, as in "0 ", rejects the
    // placeholder.
    if (i < inside.size() && inside[i] != ':') return std::nullopt;
    return placeholder;
}

void Append(std::string& text, const std::string& argument, std::int64_t width) {
    const auto length = static_cast<std::int64_t>(CharacterCount(argument));
    const std::int64_t wanted = width < 0 ? -width : width;
    // The comparison comes before the subtraction so that an argument longer than the width gets
    // no padding and is not cut: "ab" with width -5 gains three trailing spaces, "abcdef" none.
    const std::size_t padding = wanted > length ? static_cast<std::size_t>(wanted - length) : 0;
    if (width > 0) text.append(padding, ' ');
    text += argument;
    if (width < 0) text.append(padding, ' ');
}

}  // namespace

CompositeFormat::Result CompositeFormat::Format(std::string_view format, std::span<const std::string> arguments) {
    Result result;
    std::string& text = result.Text;
    text.reserve(format.size());
    // The '}' that ends a malformed "{x}", counted with its '{' and not again on its own.
    std::size_t malformedClose = std::string_view::npos;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested first, so "{{0}}" yields "{0}" and never reaches the
        // placeholder reading.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            text += c;
            ++i;
            continue;
        }
        if (c == '}') {
            if (i != malformedClose) ++result.Malformed;
            text += c;
            continue;
        }
        if (c != '{') {
            text += c;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        const auto placeholder = close == std::string_view::npos
                                     ? std::nullopt
                                     : ReadPlaceholder(format.substr(i + 1, close - i - 1));
        if (!placeholder) {
            // Only the brace is taken as written; what follows is read again as text.
            ++result.Malformed;
            // Holds only when no other '{' comes before the close: in "{a{0}" that '}' belongs to
            // "{0}", which is still expanded.
            if (close != std::string_view::npos && format.find('{', i + 1) > close) malformedClose = close;
            text += c;
            continue;
        }
        if (placeholder->Index < arguments.size()) {
            Append(text, arguments[placeholder->Index], placeholder->Width);
        } else {
            // The width is dropped too, so "{2,5}" without its argument adds no spaces.
            ++result.MissingArguments;
        }
        // Stops on the closing brace; the loop's increment then steps past it.
        i = close;
    }
    return result;
}

}  // namespace lang
