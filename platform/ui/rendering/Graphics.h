#pragma once

#include <memory>

#include "platform/ui/rendering/Material.h"
#include "platform/ui/rendering/RenderTexture.h"

namespace ui {

class Graphics {
public:
    // Renders `source` into `target` through `material` (may be null): recorded on the target.
    static void Blit(std::shared_ptr<const Texture> source, RenderTexture& target,
                     const Material* material = nullptr) {
        target.RecordBlit(std::move(source), material);
    }
};

}  // namespace ui
