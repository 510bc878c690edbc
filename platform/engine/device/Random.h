#pragma once

#include <cstdint>
#include <random>

#include "platform/engine/math/Vector3.h"

namespace engine {

// The engine's random generator: a 32-bit Mersenne twister with unbiased integer ranges, so that a
// seed gives the same draws on every platform.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : generator_(seed) {}
    static Random& Current();

    void InitState(std::uint32_t seed) { generator_.seed(seed); }
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float value();
    // A point drawn uniformly inside the sphere of radius 1 (three ranges, drawn again until inside).
    Vector3 insideUnitSphere();

private:
    std::mt19937 generator_;
};

}  // namespace engine
