#pragma once

#include <cstdint>

namespace Dravo::Utilities {

// A 32-bit hash of one 32-bit value with the xxHash32 primes and avalanche (the input length is
// not mixed in).
struct XxHash {
    static std::int32_t GetHash(std::int32_t data, std::int32_t seed);
};

}  // namespace Dravo::Utilities
