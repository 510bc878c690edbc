#include "platform/ui/rendering/RenderTexture.h"

namespace ui {

void RenderTexture::RecordBlit(std::shared_ptr<const Texture> source, const Material* material) {
    ++blitCount_;
    lastSource_ = std::move(source);
    if (material != nullptr)
        lastMaterial_ = *material;
    else
        lastMaterial_.reset();
}

}  // namespace ui
