/*
 * Turns anchors, pivot and offsets into rectangles. CanvasRectOf climbs to the root canvas and, on
 * the way back down, lets each RectTransform place itself in its parent's rectangle through
 * ResolveIn. rect and ScreenRectOf both start from that result: one moves it to the pivot, the
 * other scales it to pixels.
 */
#include "platform/ui/core/RectTransform.h"

#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/core/Canvas.h"

namespace ui {

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {0, 0};
    sizeDelta_ = {0, 0};
}

// The defaults in an 800 x 600 parent put both anchors at (400, 300), so the size is just
// sizeDelta, 100 x 100, and the corner is 400 - 50 = 350 and 300 - 50 = 250.
engine::Rect RectTransform::ResolveIn(engine::Rect parent) const {
    const float ax0 = parent.x + anchorMin_.x * parent.width;
    const float ax1 = parent.x + anchorMax_.x * parent.width;
    const float ay0 = parent.y + anchorMin_.y * parent.height;
    const float ay1 = parent.y + anchorMax_.y * parent.height;
    const float width = (ax1 - ax0) + sizeDelta_.x;
    const float height = (ay1 - ay0) + sizeDelta_.y;
    const float px = ax0 + pivot_.x * (ax1 - ax0) + anchoredPosition_.x;
    const float py = ay0 + pivot_.y * (ay1 - ay0) + anchoredPosition_.y;
    return {px - pivot_.x * width, py - pivot_.y * height, width, height};
}

engine::Rect RectTransform::rect() const {
    const auto resolved = CanvasRectOf(gameObject());
    if (!resolved) return {};
    // The position is dropped; a centred 100 x 100 rectangle gives (-50, -50, 100, 100).
    return {-pivot_.x * resolved->width, -pivot_.y * resolved->height, resolved->width, resolved->height};
}

std::optional<engine::Rect> RectTransform::CanvasRectOf(const engine::GameObject& object) {
    // The climb ends here, before the root's own RectTransform is looked at. A 1600 pixel wide
    // screen at scale 2 is 800 units wide.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->isRootCanvas()) {
        const auto& screen = engine::Screen::Current();
        const float scale = canvas->scaleFactor();
        return engine::Rect{0, 0, static_cast<float>(screen.width()) / scale,
                            static_cast<float>(screen.height()) / scale};
    }
    const engine::Transform* parent = object.transform().parent();
    // The top of the hierarchy was reached without a root canvas, and each level below passes the
    // empty result on.
    if (parent == nullptr) return std::nullopt;
    const auto parentRect = CanvasRectOf(parent->gameObject());
    if (!parentRect) return std::nullopt;
    const RectTransform* own = object.GetComponent<RectTransform>();
    return own != nullptr ? own->ResolveIn(*parentRect) : *parentRect;
}

std::optional<engine::Rect> RectTransform::ScreenRectOf(const engine::GameObject& object) {
    const auto resolved = CanvasRectOf(object);
    if (!resolved) return std::nullopt;
    const Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    return engine::Rect{resolved->x * scale, resolved->y * scale, resolved->width * scale,
                        resolved->height * scale};
}

}  // namespace ui
