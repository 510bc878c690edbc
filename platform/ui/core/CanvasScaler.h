#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"
#include "platform/ui/core/ScaleMode.h"

namespace ui {

// Scale of a root canvas. With ScaleWithScreenSize the factor blends the width ratio and the
// height ratio of the screen to the reference resolution geometrically: 2^lerp(log2 w-ratio,
// log2 h-ratio, match), so match 0 follows the width and 1 the height.
class CanvasScaler final : public engine::Component {
public:
    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    engine::Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(engine::Vector2 resolution) { referenceResolution_ = resolution; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    // The factor for a screen of that size in pixels.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    engine::Vector2 referenceResolution_{800, 600};
    float match_ = 0;
};

}  // namespace ui
