#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/ui/rendering/Material.h"
#include "platform/ui/rendering/Texture.h"

namespace ui {

// A render target. Each blit into it is recorded: the source, and the material as it stood; a
// blit without a material is the full-surface copy and also takes the source's texels.
class RenderTexture final : public Texture {
public:
    using Texture::Texture;
    // A target of that size with a depth buffer of `depth` bits (0, 16, 24 or 32).
    RenderTexture(std::int32_t width, std::int32_t height, std::int32_t depth,
                  TextureFormat format = TextureFormat::ARGB32)
        : Texture("RenderTexture", width, height, format), depth_(depth) {}

    std::int32_t depth() const { return depth_; }
    std::int32_t blitCount() const { return blitCount_; }
    const std::shared_ptr<const Texture>& lastSource() const { return lastSource_; }
    // A copy of the material of the latest blit, taken at the blit.
    const std::optional<Material>& lastMaterial() const { return lastMaterial_; }

    void RecordBlit(std::shared_ptr<const Texture> source, const Material* material);

    // The target that reads of the screen (Texture2D::ReadPixels) take their texels from; none
    // stands for the screen itself.
    static const std::shared_ptr<RenderTexture>& active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

private:
    std::int32_t depth_ = 0;
    std::int32_t blitCount_ = 0;
    std::shared_ptr<const Texture> lastSource_;
    std::optional<Material> lastMaterial_;
};

}  // namespace ui
