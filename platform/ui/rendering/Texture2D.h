#pragma once

#include <cstdint>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/rendering/Texture.h"

namespace ui {

// A 2D texture the program made, and so may read and write.
class Texture2D final : public Texture {
public:
    Texture2D(std::int32_t width, std::int32_t height, TextureFormat format, bool mipChain)
        : Texture("Texture2D", width, height, format), mipChain_(mipChain) {}

    // 1 without a mip chain; otherwise one level per halving down to 1 x 1.
    std::int32_t mipmapCount() const override;
    bool isReadable() const override { return true; }

    engine::Color GetPixel(std::int32_t x, std::int32_t y) const { return Texel(x, y); }
    void SetPixel(std::int32_t x, std::int32_t y, engine::Color color) { WriteTexel(x, y, color); }
    // Copies the area `source` (whole texels) of the active render target into this texture with
    // its lower-left corner at (destX, destY); the screen, with no target active, reads clear.
    void ReadPixels(engine::Rect source, std::int32_t destX, std::int32_t destY);
    // Would upload the texels to the device: counted.
    void Apply() { ++applyCount_; }
    std::int32_t applyCount() const { return applyCount_; }

private:
    bool mipChain_;
    std::int32_t applyCount_ = 0;
};

}  // namespace ui
