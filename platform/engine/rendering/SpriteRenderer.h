#pragma once

#include <memory>
#include <utility>

#include "platform/engine/rendering/Renderer.h"
#include "platform/engine/resources/Sprite.h"

namespace engine {

// Draws one sprite of a sheet in world space, at its sorting order.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

private:
    std::shared_ptr<const Sprite> sprite_;
};

}  // namespace engine
