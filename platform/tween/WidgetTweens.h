#pragma once

#include <concepts>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Transform.h"
#include "platform/tween/Tween.h"

namespace tween {

// A widget whose colour can be read and set (images, sprites, labels of either toolkit).
template <class W>
concept ColouredWidget = std::derived_from<W, engine::Component> && requires(W& w, engine::Color c) {
    { w.color() } -> std::convertible_to<engine::Color>;
    w.SetColor(c);
};

// The widget's alpha from its value at the first step to `to`; the other channels stay as they
// are at each step. Owned by the widget.
//   AlphaTo(1, 0.5 s) on alpha 0 : 0 ... 0.5 ... 1 at the first frame at or past 0.5 s
template <ColouredWidget W>
Tween AlphaTo(W& widget, float to, double duration, double delay = 0, Ease ease = Ease::Linear) {
    auto* target = &widget;
    const float from = widget.color().a;
    return To(widget, from, to, duration,
              [target](float alpha) {
                  engine::Color c = target->color();
                  c.a = alpha;
                  target->SetColor(c);
              },
              delay, ease);
}

// The transform's local position from where it stands when started to `to`. Owned by the transform.
inline Tween LocalMoveTo(engine::Transform& target, engine::Vector3 to, double duration, double delay = 0,
                         Ease ease = Ease::Linear) {
    auto* moved = &target;
    const engine::Vector3 from = target.localPosition();
    return To(target, 0, 1, duration,
              [moved, from, to](float t) {
                  moved->SetLocalPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                                           from.z + (to.z - from.z) * t});
              },
              delay, ease);
}

}  // namespace tween
