#pragma once

#include <memory>

#include "platform/engine/resources/Sprite.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/ImageType.h"

namespace ui {

// A sprite on a canvas. The fill amount (0 to 1, clamped) is what a filled image shows of it.
class Image final : public Graphic {
public:
    const std::shared_ptr<const engine::Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

private:
    std::shared_ptr<const engine::Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1;
};

}  // namespace ui
