/*
 * A plain colour value that starts as transparent black, equal to clear() but not to black(),
 * which is opaque. Equality is exact, without tolerance.
 */
#pragma once

namespace engine {

// Linear RGBA, each channel 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
