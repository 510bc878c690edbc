#pragma once

#include <string>

#include "platform/ui/graphics/Graphic.h"

namespace ui {

// The sprite widget of the second UI toolkit: a named sprite with a settable colour, drawn in the
// object's own local space (no layout rectangle). Headless: only its values are kept.
class SpriteWidget final : public Graphic {
public:
    // It decorates; fingers go through it.
    SpriteWidget() { SetRaycastTarget(false); }
    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }

private:
    std::string spriteName_;
};

}  // namespace ui
