#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"

namespace ui {

class RectTransform;

// A view over a larger content rectangle that fingers drag along its enabled axes. The content
// follows the finger exactly (no elastic limits, no inertia: velocity only records the latest
// drag step per second, for handlers that stop it). The normalized position runs from 0 to 1 on
// each axis: horizontally 0 with the content's left edge at the view's, vertically 0 with the
// content's bottom edge at the view's (1: top edges together); an axis on which the content is
// no larger than the view reads 0 and does not move.
class ScrollRect : public engine::Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    // The view's rectangle; without one, this object's.
    RectTransform* viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    engine::Vector2 velocity() const { return velocity_; }
    void SetVelocity(engine::Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = engine::Vector2::zero(); }

    engine::Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(engine::Vector2 position);
    float horizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
    float verticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    bool dragging() const { return dragging_; }

private:
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    float ScaleFactor() const;

    engine::Handle<RectTransform> content_;
    engine::Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool dragging_ = false;
    engine::Vector2 velocity_;
    engine::Vector2 contentStart_;
    engine::Vector2 pointerStart_;
};

}  // namespace ui
