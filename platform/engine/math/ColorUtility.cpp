/*
 * Parses '#' colour text into float channels, rejecting a wrong length or any non-hex digit
 * without a partial result.
 */
#include "platform/engine/math/ColorUtility.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ColorUtility::TryParseHtmlString(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    const bool shortForm = n <= 4;
    // Alpha starts at 1 and is overwritten only when the text has a fourth channel.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < (shortForm ? n : n / 2); ++i) {
        int value = 0;
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) return std::nullopt;
            // Times 17 doubles the digit, as 'f' gives 255 and '8' gives 136 (0x88). So "#f80"
            // equals "#ff8800": red 1, green about 0.533, blue 0, alpha 1.
            value = d * 17;
        } else {
            const int hi = HexDigit(digits[2 * i]);
            const int lo = HexDigit(digits[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            value = hi * 16 + lo;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
