#pragma once

#include <optional>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"

namespace ui {

class Canvas;

// The layout rectangle of a UI object, beside the engine Transform (which UI geometry ignores).
// Within its parent's rectangle P (in canvas units): the anchor box runs from P at anchorMin to P
// at anchorMax; the rectangle's size is the anchor box's size plus sizeDelta; the point at
// `pivot` of the rectangle sits at the anchor box's point at `pivot`, moved by anchoredPosition.
// Defaults: a 100 x 100 rectangle centred in its parent.
class RectTransform final : public engine::Component {
public:
    engine::Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(engine::Vector2 v) { anchorMin_ = v; }
    engine::Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(engine::Vector2 v) { anchorMax_ = v; }
    engine::Vector2 pivot() const { return pivot_; }
    void SetPivot(engine::Vector2 v) { pivot_ = v; }
    engine::Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(engine::Vector2 v) { anchoredPosition_ = v; }
    engine::Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(engine::Vector2 v) { sizeDelta_ = v; }
    // Fills the parent: anchors at the corners, no size delta, no offset.
    void Stretch();

    // The resolved rectangle relative to the pivot, in canvas units (x, y = -pivot * size), as the
    // engine reports it; empty when the object is not under a canvas.
    engine::Rect rect() const;
    // Where a finger must land, in screen pixels; none when the object is not under a canvas.
    std::optional<engine::Rect> screenRect() const { return ScreenRectOf(gameObject()); }

    // Any object under a canvas: an object without a RectTransform covers its parent's rectangle,
    // a root canvas covers the whole screen whatever its own RectTransform says.
    static std::optional<engine::Rect> CanvasRectOf(const engine::GameObject& object);
    static std::optional<engine::Rect> ScreenRectOf(const engine::GameObject& object);
    // The rectangle a child with these settings takes inside `parent` (canvas units).
    engine::Rect ResolveIn(engine::Rect parent) const;

private:
    engine::Vector2 anchorMin_{0.5f, 0.5f};
    engine::Vector2 anchorMax_{0.5f, 0.5f};
    engine::Vector2 pivot_{0.5f, 0.5f};
    engine::Vector2 anchoredPosition_;
    engine::Vector2 sizeDelta_{100, 100};
};

}  // namespace ui
