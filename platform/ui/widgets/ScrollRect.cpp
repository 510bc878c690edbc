/*
 * Moves a content rectangle under a view, by drag or by normalized position. A drag records the
 * pointer and content starting points, then places the content from those on each move until the
 * end clears dragging_. The normalized getter and setter apply one formula, and its inverse, to a
 * single axis of the two canvas rectangles.
 */
#include "platform/ui/widgets/ScrollRect.h"

#include "platform/engine/Time.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/events/PointerEventData.h"

namespace ui {

void ScrollRect::SetContent(RectTransform* content) { content_ = content; }
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }

float ScrollRect::ScaleFactor() const {
    const Canvas* canvas = GetComponentInParent<Canvas>(true);
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

float ScrollRect::Normalized(int axis) const {
    const RectTransform* content = content_.Get();
    if (content == nullptr) return 0;
    const engine::GameObject& viewObject = viewport_ ? viewport_->gameObject() : gameObject();
    const auto view = RectTransform::CanvasRectOf(viewObject);
    const auto area = RectTransform::CanvasRectOf(content->gameObject());
    if (!view || !area) return 0;
    const float room = axis == 0 ? area->width - view->width : area->height - view->height;
    if (room <= 0) return 0;
    // For content 300 wide starting at -50 under a view 100 wide starting at 0, room is 200 and
    // the result is (0 + 50) / 200 = 0.25.
    return axis == 0 ? (view->xMin() - area->xMin()) / room : (view->yMin() - area->yMin()) / room;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const engine::GameObject& viewObject = viewport_ ? viewport_->gameObject() : gameObject();
    const auto view = RectTransform::CanvasRectOf(viewObject);
    const auto area = RectTransform::CanvasRectOf(content->gameObject());
    if (!view || !area) return;
    const float room = axis == 0 ? area->width - view->width : area->height - view->height;
    if (room <= 0) return;
    // The position is shifted by the gap between the wanted and the present edge, so the anchors
    // need not be known. In a view starting at 0 with room 200, value 0.5 wants the content's edge
    // at -100; from -50 that is a shift of -50. The value is not clamped here.
    engine::Vector2 position = content->anchoredPosition();
    if (axis == 0)
        position.x += (view->xMin() - value * room) - area->xMin();
    else
        position.y += (view->yMin() - value * room) - area->yMin();
    content->SetAnchoredPosition(position);
}

void ScrollRect::SetNormalizedPosition(engine::Vector2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    velocity_ = engine::Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content_) return;
    dragging_ = true;
    // Taking off delta puts the start where the pointer was before this event, so the movement
    // that began the drag counts too.
    pointerStart_ = eventData.position - eventData.delta;
    contentStart_ = content_->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = content_.Get();
    if (!dragging_ || eventData.button != InputButton::Left || content == nullptr) return;
    // Measured from the start of the drag rather than from the last event, so errors do not add
    // up. The scale is divided out: 30 of pointer travel at scale 2 moves the content by 15.
    const engine::Vector2 moved = (eventData.position - pointerStart_) / ScaleFactor();
    engine::Vector2 position = contentStart_;
    if (horizontal_) position.x += moved.x;
    if (vertical_) position.y += moved.y;
    // Must be read before the content is moved; afterwards the difference would be lost.
    const engine::Vector2 step = position - content->anchoredPosition();
    content->SetAnchoredPosition(position);
    const float dt = engine::Time::unscaledDeltaTime();
    // Without elapsed time the earlier velocity stays, which also avoids a division by zero.
    if (dt > 0) velocity_ = step / dt;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    dragging_ = false;
}

}  // namespace ui
