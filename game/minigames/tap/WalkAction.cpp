/*
 * Moves one object along a straight line and reports the walk's start and end through two
 * subjects. Walk creates the tween and then publishes its points; the tween's callback leads to
 * OnComplete, which publishes the object, while Stop publishes an empty handle, so subscribers can
 * tell the two endings apart.
 */
#include "game/minigames/tap/WalkAction.h"

#include <cmath>

#include "game/minigames/tap/TapGameRules.h"
#include "platform/engine/objects/Transform.h"
#include "platform/tween/MoveTweens.h"

namespace Selvora::Scripts::TapGame {

void WalkAction::Walk(engine::GameObject& target, engine::Vector3 start, engine::Vector3 destination,
                      std::int32_t walkConstant, bool wait) {
    _target = &target;
    target.transform().SetPosition(start);
    const float dx = destination.x - start.x;
    const float dy = destination.y - start.y;
    const float dz = destination.z - start.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double duration = TapGameRules::WalkDuration(distance, walkConstant);
    // A waiting walk tweens from start to start: the object stays put, yet the time for the real
    // distance still passes.
    const engine::Vector3 to = wait ? start : destination;
    // The callback keeps a handle, not a raw pointer, so a tween that outlasts this component does
    // nothing at its end.
    const engine::Handle<WalkAction> self(this);
    (void)tween::MoveTo(
        target.transform(), to, duration, tween::MoveEase::Linear,
        [self] {
            if (auto* action = self.Get()) action->OnComplete();
        },
        MoveTweenId);
    _startEvent.OnNext(Points(start, to));
}

void WalkAction::OnComplete() { _stopEventer.OnNext(_target); }

void WalkAction::Stop() {
    auto* moving = _target.Get();
    if (moving == nullptr) return;
    tween::Kill(*moving, MoveTweenId);
    _target = nullptr;
    _stopEventer.OnNext(engine::Handle<engine::GameObject>());
}

}  // namespace Selvora::Scripts::TapGame
