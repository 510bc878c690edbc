/*
 * Works out the number of mip levels and fills the texture from the active render target, texel by
 * texel through the base class.
 */
#include "platform/ui/rendering/Texture2D.h"

#include <algorithm>

#include "platform/ui/rendering/RenderTexture.h"

namespace ui {

std::int32_t Texture2D::mipmapCount() const {
    if (!mipChain_) return 1;
    std::int32_t levels = 1;
    // Only the larger side counts: 8 x 2 goes 8, 4, 2 and stops at 1, giving 4 levels; 5 x 5 goes
    // 5, 2, 1, giving 3.
    for (std::int32_t size = std::max(width(), height()); size > 1; size /= 2) ++levels;
    return levels;
}

void Texture2D::ReadPixels(engine::Rect source, std::int32_t destX, std::int32_t destY) {
    const std::shared_ptr<RenderTexture>& target = RenderTexture::active();
    const auto x0 = static_cast<std::int32_t>(source.x);
    const auto y0 = static_cast<std::int32_t>(source.y);
    const auto w = static_cast<std::int32_t>(source.width);
    const auto h = static_cast<std::int32_t>(source.height);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x)
            WriteTexel(destX + x, destY + y, target ? target->Texel(x0 + x, y0 + y) : engine::Color::clear());
}

}  // namespace ui
