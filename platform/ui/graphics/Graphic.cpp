/*
 * Looks up a graphic's canvas and rectangle, and decides whether a screen point hits it. The test
 * goes from the graphic's own state to its rectangle, then to the masks up the parent chain and
 * last to the canvas groups; the first refusal ends it.
 */
#include "platform/ui/graphics/Graphic.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/CanvasGroup.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Mask.h"

namespace ui {

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::Raycast(engine::Vector2 screenPoint) const {
    if (!isActiveAndEnabled() || !raycastTarget_) return false;
    const auto area = RectTransform::ScreenRectOf(gameObject());
    if (!area || !area->Contains(screenPoint)) return false;
    // The walk starts at the graphic's own object, so a mask beside it counts too; disabled masks
    // are passed over.
    for (const engine::GameObject* o = &gameObject(); o != nullptr;) {
        for (const Mask* mask : o->GetComponents<Mask>())
            if (mask->isActiveAndEnabled() && !mask->IsRaycastLocationValid(screenPoint)) return false;
        const engine::Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return CanvasGroup::AllowsRaycasts(gameObject());
}

}  // namespace ui
