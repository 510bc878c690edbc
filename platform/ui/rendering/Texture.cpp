/*
 * Stores texels row by row, allocated at the first write inside the bounds. Reads outside the
 * bounds or before that write give clear, and writes outside are ignored.
 */
#include "platform/ui/rendering/Texture.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Rounds to what an 8-bit channel can hold: 0.5 becomes 128 / 255, about 0.502, so reading back
// may not give the exact value written.
float EightBits(float channel) { return std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f; }

}  // namespace

engine::Color Texture::Texel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || texels_.empty()) return engine::Color::clear();
    // Widened before multiplying, so the index of a large texture does not overflow 32 bits.
    return texels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture::WriteTexel(std::int32_t x, std::int32_t y, engine::Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (texels_.empty())
        texels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), engine::Color::clear());
    engine::Color stored{EightBits(color.r), EightBits(color.g), EightBits(color.b), EightBits(color.a)};
    // This format has no alpha channel, so a written texel is opaque whatever alpha was passed.
    if (format_ == TextureFormat::RGB24) stored.a = 1;
    texels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = stored;
}

}  // namespace ui
