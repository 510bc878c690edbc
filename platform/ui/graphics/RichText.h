#pragma once

#include <string>

#include "platform/ui/graphics/Graphic.h"

namespace ui {

// The rich-text label: its text may carry markup tags, kept as written.
class RichText final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    bool richText() const { return richText_; }
    void SetRichText(bool value) { richText_ = value; }

private:
    std::string text_;
    float fontSize_ = 36;
    bool richText_ = true;
};

}  // namespace ui
