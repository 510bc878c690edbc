/*
 * Gives a canvas its scale factor, either the set value or a blend computed from the screen size.
 */
#include "platform/ui/core/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace ui {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1;
    const float byWidth = std::log2(screenWidth / referenceResolution_.x);
    const float byHeight = std::log2(screenHeight / referenceResolution_.y);
    const float match = std::clamp(match_, 0.0f, 1.0f);
    // With match 0.5, a 1600 x 600 screen against 800 x 600 gives logs 1 and 0, so 2^0.5, about
    // 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace ui
