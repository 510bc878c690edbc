/*
 * Mixes one value with a seed in unsigned arithmetic, where overflow wraps instead of being
 * undefined as it is for signed integers.
 */
#include "framework/core/randomize/XxHash.h"

#include <bit>

namespace Dravo::Utilities {

std::int32_t XxHash::GetHash(std::int32_t data, std::int32_t seed) {
    constexpr std::uint32_t Prime2 = 2246822519U;
    constexpr std::uint32_t Prime3 = 3266489917U;
    constexpr std::uint32_t Prime4 = 668265263U;
    constexpr std::uint32_t Prime5 = 374761397U;

    std::uint32_t h = static_cast<std::uint32_t>(seed) + Prime5 + static_cast<std::uint32_t>(data) * Prime3;
    h = std::rotl(h, 17) * Prime4;
    // The right shift brings high bits down, which the multiplications cannot do because they only
    // carry influence upward.
    h ^= h >> 15;
    h *= Prime2;
    h ^= h >> 13;
    h *= Prime3;
    h ^= h >> 16;
    return static_cast<std::int32_t>(h);
}

}  // namespace Dravo::Utilities
