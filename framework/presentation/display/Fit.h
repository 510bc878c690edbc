#pragma once

#include "platform/ui/core/CanvasScaler.h"
#include "platform/ui/core/RectTransform.h"

namespace Dravo::Utilities::Display {

// Fitting to the shorter side of the screen.
class Fit {
public:
    // A square screen counts as landscape.
    static bool IsPortrait();
    static float ScreenRatio();
    // A square whose side is the shorter screen side in pixels.
    static void RectFit(ui::RectTransform& rect);
    // Reference resolution that square; match width in portrait, height otherwise.
    static void CanvasFit(ui::CanvasScaler& scaler);
};

}  // namespace Dravo::Utilities::Display
