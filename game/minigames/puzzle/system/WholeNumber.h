#pragma once

#include <cmath>
#include <string>

namespace Puzzle::Scripts {

// A number shown as a whole number, halves away from zero, padded to `digits` ("{0:00}" is 2).
inline std::string WholeNumberText(float value, int digits = 1) {
    const long rounded = std::lround(value);
    std::string text = std::to_string(rounded < 0 ? -rounded : rounded);
    while (static_cast<int>(text.size()) < digits) text.insert(text.begin(), '0');
    return rounded < 0 ? "-" + text : text;
}

}  // namespace Puzzle::Scripts
