#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lang {

// The language's base-10 decimal number: a 96-bit unsigned coefficient, a sign and a scale of 0
// to 28, its value coefficient / 10^scale. Exact for the digits it holds; the scale is kept
// ("1.50" stays 1.50 in text), while comparison is by value (1.5 == 1.50). Nothing here does
// arithmetic: the game only reads decimals.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    // The coefficient's low, middle and high 32 bits. Throws lang::ArgumentOutOfRangeException for
    // a scale above 28.
    Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale);
    explicit Decimal(std::int64_t value);

    // Decimal digits with at most one '.' and at least one digit, nothing else (checked by the
    // caller's grammar). Digits past what 96 bits and 28 decimals hold are rounded half to even on
    // the exact tail. No value (overflow) when the whole part does not fit in 96 bits.
    static std::optional<Decimal> FromDigits(std::string_view text);

    std::uint32_t Lo() const { return lo_; }
    std::uint32_t Mid() const { return mid_; }
    std::uint32_t Hi() const { return hi_; }
    bool IsNegative() const { return negative_; }
    int Scale() const { return scale_; }

    // Invariant text with every decimal the scale keeps: "1.50", "0.000", "-7".
    std::string ToString() const;
    double ToDouble() const;

    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

private:
    static int Compare(const Decimal& a, const Decimal& b);

    std::uint32_t lo_ = 0;
    std::uint32_t mid_ = 0;
    std::uint32_t hi_ = 0;
    bool negative_ = false;
    std::uint8_t scale_ = 0;
};

}  // namespace lang
