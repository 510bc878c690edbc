#pragma once

#include "platform/engine/math/Vector3.h"

namespace engine {

// An axis-aligned box by its centre and its full size.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }

    friend constexpr bool operator==(Bounds, Bounds) = default;
};

}  // namespace engine
