/*
 * Keeps a label's string and whole-number font size as given, without checking either.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/graphics/Graphic.h"

namespace ui {

// The plain text label.
class Text final : public Graphic {
public:
    // The reference is to the member, so a later SetText changes what it shows.
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    std::int32_t fontSize() const { return fontSize_; }
    void SetFontSize(std::int32_t size) { fontSize_ = size; }

private:
    std::string text_;
    std::int32_t fontSize_ = 14;
};

}  // namespace ui
