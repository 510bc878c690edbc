#pragma once

#include <string_view>

#include "platform/engine/math/Color.h"

namespace Dravo::Utilities::Extends {

// Colour helpers whose receiver is the colour.
struct ColorExtends {
    // Puts "#" in front of a text without any "#" and reads it as an HTML hexadecimal colour
    // (#RGB, #RGBA, #RRGGBB, #RRGGBBAA; a short form doubles each digit, alpha is 1 when not
    // given). A text that is no such colour gives the receiver unchanged.
    static engine::Color Rgb(const engine::Color& color, std::string_view text);

    static engine::Color ChangeR(engine::Color color, float r) {
        color.r = r;
        return color;
    }
    static engine::Color ChangeG(engine::Color color, float g) {
        color.g = g;
        return color;
    }
    static engine::Color ChangeB(engine::Color color, float b) {
        color.b = b;
        return color;
    }
    static engine::Color ChangeA(engine::Color color, float a) {
        color.a = a;
        return color;
    }
};

}  // namespace Dravo::Utilities::Extends
