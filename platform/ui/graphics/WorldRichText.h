#pragma once

#include <string>
#include <utility>

#include "platform/engine/rendering/Renderer.h"

namespace ui {

// A rich-text label drawn in world space among the sprites, by its sorting order, rather than on
// a canvas; its markup is kept as written.
class WorldRichText final : public engine::Renderer {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace ui
