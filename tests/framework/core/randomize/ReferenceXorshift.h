#pragma once

#include <cmath>
#include <cstdint>

namespace Dravo::Utilities::Testing {

// xorshift128 written out from its definition, to check the generators against.
struct ReferenceXorshift {
    std::uint32_t x = 123456789U, y = 362436069U, z = 521288629U, w;
    explicit ReferenceXorshift(std::uint32_t seed) : w(seed) {}
    std::uint32_t Next() {
        const std::uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};

// An output scaled to [0, 1] as the float draws scale it.
inline float Unit(std::uint32_t output) { return static_cast<float>(output) * std::ldexp(1.0F, -32); }

// The seed whose first output is `output`: w' = s ^ (s >> 19) ^ t ^ (t >> 8), inverted.
inline std::uint32_t SeedForFirstOutput(std::uint32_t output) {
    const std::uint32_t x = 123456789U;
    const std::uint32_t t = x ^ (x << 11);
    const std::uint32_t c = output ^ t ^ (t >> 8);
    return c ^ (c >> 19);
}

}  // namespace Dravo::Utilities::Testing
