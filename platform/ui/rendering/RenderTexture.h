#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/ui/rendering/Material.h"
#include "platform/ui/rendering/Texture.h"

namespace ui {

// A render target. Each blit into it is recorded: the source, and the material as it stood.
class RenderTexture final : public Texture {
public:
    using Texture::Texture;

    std::int32_t blitCount() const { return blitCount_; }
    const std::shared_ptr<const Texture>& lastSource() const { return lastSource_; }
    // A copy of the material of the latest blit, taken at the blit.
    const std::optional<Material>& lastMaterial() const { return lastMaterial_; }

    void RecordBlit(std::shared_ptr<const Texture> source, const Material* material);

private:
    std::int32_t blitCount_ = 0;
    std::shared_ptr<const Texture> lastSource_;
    std::optional<Material> lastMaterial_;
};

}  // namespace ui
