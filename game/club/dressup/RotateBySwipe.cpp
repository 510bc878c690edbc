/*
 * Listens for drags on its own game object and turns the one held in rotateObject. The
 * subscription goes through handles, so a drag step that finds either the component or the target
 * gone does nothing.
 */
#include "game/club/dressup/RotateBySwipe.h"

#include <algorithm>
#include <tuple>

#include "framework/presentation/gesture/TouchUnit.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Transform.h"

namespace Selvora::Scripts::Ui {

void RotateBySwipe::Awake() {
    auto* touch = gameObject().AddComponent<Dravo::Gesture::TouchUnit>();
    if (touch == nullptr) return;
    const engine::Handle<RotateBySwipe> self(this);
    touch->DragEventSystem()
        .OnDragAsObservable()
        .Subscribe([self](const Dravo::Gesture::DragStep& step) {
            RotateBySwipe* swipe = self.Get();
            engine::GameObject* turned = swipe != nullptr ? swipe->rotateObject.Get() : nullptr;
            if (turned == nullptr) return;
            // With the default limit of 30, a step of 45 turns 30 degrees and one of -12 turns
            // -12. The limit must not be negative, since std::clamp needs its bounds in order.
            const float degrees =
                std::clamp(std::get<0>(step).delta.x, -swipe->maxRotateForce, swipe->maxRotateForce);
            auto& transform = turned->transform();
            transform.SetLocalRotation(transform.localRotation() *
                                       engine::Quaternion::AngleAxis(degrees, engine::Vector3{0, -1, 0}));
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Ui
