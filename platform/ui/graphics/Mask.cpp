/*
 * Tests points against a mask's own rectangle; without a screen rectangle the mask lets every
 * point through.
 */
#include "platform/ui/graphics/Mask.h"

#include "platform/ui/core/RectTransform.h"

namespace ui {

bool Mask::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    const auto area = RectTransform::ScreenRectOf(gameObject());
    return !area || area->Contains(screenPoint);
}

}  // namespace ui
