#pragma once

#include <memory>

#include "platform/ui/rendering/Texture.h"
#include "platform/ui/rendering/Texture2D.h"

namespace Dravo::Utilities::Extends {

struct TextureExtends {
    // A new readable copy of any texture (a render target above all): the source's size, RGBA 8
    // bits a channel, no mip chain. Copied through a render target of its own with a 32-bit depth
    // buffer; the active render target is the same before and after.
    // lang::NullReferenceException for no texture.
    static std::shared_ptr<ui::Texture2D> ToTexture2D(std::shared_ptr<const ui::Texture> texture);
};

}  // namespace Dravo::Utilities::Extends
