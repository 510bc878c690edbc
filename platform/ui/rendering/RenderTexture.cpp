/*
 * Records blits on a render target and keeps the one active target that the whole program shares.
 */
#include "platform/ui/rendering/RenderTexture.h"

namespace ui {

namespace {

// Holds shared ownership, so the active target stays alive until another, or null, replaces it.
std::shared_ptr<RenderTexture>& ActiveTarget() {
    static std::shared_ptr<RenderTexture> target;
    return target;
}

}  // namespace

void RenderTexture::RecordBlit(std::shared_ptr<const Texture> source, const Material* material) {
    ++blitCount_;
    // A blit with a material is only recorded; texels stay as they were. For the plain copy, a
    // source 4 wide into a target 2 wide reads columns 0 and 2. The 64-bit product keeps large
    // sizes from overflowing.
    if (material == nullptr && source && source->width() > 0 && source->height() > 0) {
        // Scaled to this surface, nearest texel.
        for (std::int32_t y = 0; y < height(); ++y)
            for (std::int32_t x = 0; x < width(); ++x)
                WriteTexel(x, y,
                           source->Texel(static_cast<std::int32_t>(std::int64_t{x} * source->width() / width()),
                                         static_cast<std::int32_t>(std::int64_t{y} * source->height() / height())));
    }
    // Moved only after the copy loop, which still reads through the pointer.
    lastSource_ = std::move(source);
    if (material != nullptr)
        lastMaterial_ = *material;
    else
        lastMaterial_.reset();
}

const std::shared_ptr<RenderTexture>& RenderTexture::active() { return ActiveTarget(); }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) { ActiveTarget() = std::move(target); }

}  // namespace ui
