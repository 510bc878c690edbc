/*
 * Turns hexadecimal text into a colour with channels from 0 to 1, falling back to the caller's
 * colour when parsing fails. Rgb deals with the '#', and ParseHexDigits checks the length and
 * reads the digits.
 */
#include "framework/core/extends/ColorExtends.h"

#include <array>
#include <optional>

namespace Dravo::Utilities::Extends {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The hexadecimal digits after the '#'.
std::optional<engine::Color> ParseHexDigits(std::string_view digits) {
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;

    const std::size_t width = shortForm ? 1 : 2;
    // Alpha starts at 1, so three-channel text leaves it opaque.
    std::array<float, 4> channels = {0, 0, 0, 1};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        int value = 0;
        for (std::size_t j = 0; j < width; ++j) {
            const int digit = HexDigit(digits[i * width + j]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // Multiplying by 17 repeats the digit: in "F80", 8 becomes 136 (0x88), about 0.533 as a
        // channel.
        if (shortForm) value *= 17;  // 0xF -> 0xFF
        channels[i] = static_cast<float>(value) / 255.0F;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

engine::Color ColorExtends::Rgb(const engine::Color& color, std::string_view text) {
    // A text without '#' gets one in front; a '#' anywhere but in front makes no colour.
    if (text.find('#') == std::string_view::npos) return ParseHexDigits(text).value_or(color);
    if (text.front() != '#') return color;
    // A second '#' is no hexadecimal digit, so "##FFF" gives back the receiver.
    return ParseHexDigits(text.substr(1)).value_or(color);
}

}  // namespace Dravo::Utilities::Extends
