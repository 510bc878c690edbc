#pragma once

#include <cstdint>

namespace Dravo::Audio {

// How often and how far one source pool shrinks.
struct Shrinker {
    // Seconds between shrinks.
    float Time = 30;
    // Share of the idle sources to keep.
    float Percent = 0.5f;
    // Idle sources always kept.
    std::int32_t MinSize = 10;
};

}  // namespace Dravo::Audio
