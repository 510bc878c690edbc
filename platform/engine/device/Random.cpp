/*
 * Draws integers, floats and points from one generator, so every call advances the same sequence
 * and changing the number or order of draws alters all later results.
 */
#include "platform/engine/device/Random.h"

#include "platform/engine/Engine.h"

namespace engine {

Random& Random::Current() { return Engine::Current().Random(); }

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the full int32 range spans 4294967295, which a 32-bit subtraction
    // would overflow.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t draw;
    do {
        // For a span of 10 the limit is 4294967290, so the top six draws are thrown back; keeping
        // them would favour remainders 0 to 5.
        draw = generator_();
    } while (draw >= limit);
    return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::value() { return static_cast<float>(generator_()) / 4294967295.0f; }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
