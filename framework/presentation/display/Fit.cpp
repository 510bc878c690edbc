/*
 * Sizes a rect, or a canvas's reference resolution, to a square whose side is the screen's shorter
 * edge.
 */
#include "framework/presentation/display/Fit.h"

#include "platform/engine/device/Screen.h"

namespace Dravo::Utilities::Display {

namespace {

float ShorterSide() {
    const auto& screen = engine::Screen::Current();
    return static_cast<float>(Fit::IsPortrait() ? screen.width() : screen.height());
}

}  // namespace

bool Fit::IsPortrait() {
    const auto& screen = engine::Screen::Current();
    // A square screen counts as landscape; its sides are equal, so the shorter edge is the same
    // either way.
    return screen.width() < screen.height();
}

float Fit::ScreenRatio() {
    const auto& screen = engine::Screen::Current();
    return static_cast<float>(screen.width()) / static_cast<float>(screen.height());
}

void Fit::RectFit(ui::RectTransform& rect) {
    const float side = ShorterSide();
    rect.SetSizeDelta({side, side});
}

void Fit::CanvasFit(ui::CanvasScaler& scaler) {
    const float side = ShorterSide();
    scaler.SetReferenceResolution({side, side});
    // 0 matches the width and 1 the height, the axis the side came from: 1080 x 1920 gives a 1080
    // square matched by width.
    scaler.SetMatchWidthOrHeight(IsPortrait() ? 0.0f : 1.0f);
}

}  // namespace Dravo::Utilities::Display
