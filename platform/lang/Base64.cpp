/*
 * Converts between bytes and Base64 text in groups of three bytes and four characters, each group
 * passing through one 24-bit value. Encode pads a short last group with "="; Decode counts that
 * fill first, then drops as many bytes from the last group.
 */
#include "platform/lang/Base64.h"

#include "platform/lang/Exceptions.h"

namespace lang {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

[[noreturn]] void Invalid() {
    throw FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
        "padding characters, or an illegal character among the padding characters.");
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += kAlphabet[(v >> 18) & 63];
        text += kAlphabet[(v >> 12) & 63];
        text += kAlphabet[(v >> 6) & 63];
        text += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits. A lone 0x4D gives sextets 19 and 16, so "TQ==".
        const std::uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += kAlphabet[(v >> 18) & 63];
        text += kAlphabet[(v >> 12) & 63];
        text += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw FormatException(
            "The input is not a valid Base-64 string as its length is not a multiple of 4.");
    }
    std::size_t fill = 0;
    // Looks at the last two characters only, so fill is 0, 1 or 2.
    if (!text.empty() && text.back() == '=') fill = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Only counted fill passes as zero bits. Any other "=" reaches Sextet, gets -1 and
            // throws: in "A=B=" the fill is 1, so the "=" in second place is refused.
            const bool isFill = last && k >= 4 - fill;
            const int s = isFill ? 0 : Sextet(text[i + k]);
            if (s < 0) Invalid();
            v = (v << 6) | static_cast<std::uint32_t>(s);
        }
        bytes.push_back(static_cast<std::uint8_t>(v >> 16));
        // A last group with fill 2 yields one byte and with fill 1 two, so "TQ==" gives back just
        // 0x4D.
        if (!last || fill < 2) bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        if (!last || fill < 1) bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return bytes;
}

}  // namespace lang
