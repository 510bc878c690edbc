#include "platform/lang/Decimal.h"

#include <algorithm>
#include <cmath>

#include "platform/lang/Exceptions.h"

namespace lang {

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr U128 kMax = (U128{1} << 96) - 1;        // the largest coefficient
constexpr U128 kTenth = kMax / 10;                // 7922816251426433759354395033
constexpr U128 kRoundedOver = kTenth + 1;         // 2^96 / 10, rounded: a carry past the top

U128 Coefficient(const Decimal& d) {
    return (U128{d.Hi()} << 64) | (U128{d.Mid()} << 32) | U128{d.Lo()};
}

U128 PowerOfTen(int n) {
    U128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

Decimal Make(U128 coefficient, bool negative, int scale) {
    return Decimal(static_cast<std::uint32_t>(coefficient), static_cast<std::uint32_t>(coefficient >> 32),
                   static_cast<std::uint32_t>(coefficient >> 64), negative, scale);
}

}  // namespace

Decimal::Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale)
    : lo_(lo), mid_(mid), hi_(hi), negative_(negative) {
    if (scale < 0 || scale > MaxScale)
        throw ArgumentOutOfRangeException("Decimal's scale value must be between 0 and 28, inclusive.");
    scale_ = static_cast<std::uint8_t>(scale);
}

Decimal::Decimal(std::int64_t value) : negative_(value < 0) {
    const std::uint64_t magnitude =
        value < 0 ? 0ULL - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    lo_ = static_cast<std::uint32_t>(magnitude);
    mid_ = static_cast<std::uint32_t>(magnitude >> 32);
}

std::optional<Decimal> Decimal::FromDigits(std::string_view text) {
    // The significant digits (leading zeros dropped, trailing ones kept: they make the scale) and
    // the place of the point: value = 0.D1D2... x 10^point.
    std::string digits;
    int point = 0;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        if (digits.empty() && c == '0') {
            if (afterPoint) --point;
            continue;
        }
        digits += c;
        if (!afterPoint) ++point;
    }

    U128 coefficient = 0;
    int exponent = point;  // places still to fill before the point; negative: decimals taken
    std::size_t next = 0;
    if (digits.empty()) {
        exponent = std::min(exponent, 0);  // a zero keeps the decimals it was written with
    } else {
        if (exponent > 29) return std::nullopt;
        // Take digits while the whole part needs them or decimals remain, and the coefficient can
        // take one more.
        while (exponent > 0 || (next < digits.size() && exponent > -MaxScale)) {
            const int digit = next < digits.size() ? digits[next] - '0' : 0;
            if (coefficient > kTenth || (coefficient == kTenth && digit > 5)) break;
            coefficient = coefficient * 10 + static_cast<unsigned>(digit);
            if (next < digits.size()) ++next;
            --exponent;
        }
        if (next < digits.size() && digits[next] >= '5') {
            // Half to even: an exact half rounds up only from an odd coefficient.
            const bool exactHalf = digits[next] == '5' &&
                                   digits.find_first_not_of('0', next + 1) == std::string::npos;
            if (!exactHalf || (coefficient & 1) != 0) {
                if (++coefficient > kMax) {
                    coefficient = kRoundedOver;
                    ++exponent;
                }
            }
        }
    }
    if (exponent > 0) return std::nullopt;
    if (exponent < -MaxScale) return Make(0, false, MaxScale);  // a zero with more decimals than fit
    return Make(coefficient, false, -exponent);
}

std::string Decimal::ToString() const {
    U128 c = Coefficient(*this);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(c % 10)));
        c /= 10;
    } while (c != 0);
    if (digits.size() <= scale_) digits.insert(0, scale_ + 1 - digits.size(), '0');
    if (scale_ > 0) digits.insert(digits.size() - scale_, 1, '.');
    return (negative_ && Coefficient(*this) != 0 ? "-" : "") + digits;
}

double Decimal::ToDouble() const {
    const double magnitude = static_cast<double>(Coefficient(*this)) / std::pow(10.0, scale_);
    return negative_ ? -magnitude : magnitude;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    const U128 ca = Coefficient(a);
    const U128 cb = Coefficient(b);
    const bool na = a.negative_ && ca != 0;
    const bool nb = b.negative_ && cb != 0;
    if (na != nb) return na ? -1 : 1;
    // Magnitudes: the one of smaller scale against the other divided down to its scale.
    int magnitude = 0;
    const auto against = [](U128 small, U128 large, int places) {
        const U128 power = PowerOfTen(places);
        const U128 whole = large / power;
        if (small != whole) return small < whole ? -1 : 1;
        return large % power != 0 ? -1 : 0;
    };
    if (a.scale_ <= b.scale_) {
        magnitude = against(ca, cb, b.scale_ - a.scale_);
    } else {
        magnitude = -against(cb, ca, a.scale_ - b.scale_);
    }
    return na ? -magnitude : magnitude;
}

}  // namespace lang
