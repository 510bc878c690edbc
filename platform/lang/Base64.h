#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

// Base64 of RFC 4648: the standard alphabet, "=" fill, no line breaks.
struct Base64 {
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Throws lang::FormatException for a length that is not a multiple of 4, a character outside
    // the alphabet (white space included), or fill anywhere but in the last two places.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

}  // namespace lang
