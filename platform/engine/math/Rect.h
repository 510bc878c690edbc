#pragma once

#include "platform/engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle from its lower-left corner, in screen units.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Half-open on the far edges, so that tiled rectangles never both contain a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }

    friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace engine
