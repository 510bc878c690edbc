/*
 * Keeps a texture, shared and read-only through this class, with the part of it to show.
 */
#pragma once

#include <memory>

#include "platform/engine/math/Rect.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/rendering/Texture.h"

namespace ui {

// A whole texture on a canvas (downloaded pictures, render targets).
class RawImage final : public Graphic {
public:
    // The reference follows later SetTexture calls; copy the pointer to hold on to the present
    // texture.
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    engine::Rect uvRect() const { return uvRect_; }
    void SetUvRect(engine::Rect rect) { uvRect_ = rect; }

private:
    std::shared_ptr<const Texture> texture_;
    // Starts as the unit rectangle, which covers the whole texture.
    engine::Rect uvRect_{0, 0, 1, 1};
};

}  // namespace ui
