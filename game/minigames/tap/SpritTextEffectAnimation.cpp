/*
 * Plays one floating score text and then removes its own object. Play writes the points and
 * drawing order, starts the rise from the current local position, and the tween's completion calls
 * GetPointAnimationComplete, which destroys the whole game object.
 */
#include "game/minigames/tap/SpritTextEffectAnimation.h"

#include "framework/core/extends/PrimitiveExtensions.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/tween/MoveTweens.h"

namespace Selvora::Scripts::TapGame {

void SpritTextEffectAnimation::Play(std::int32_t point, std::int32_t sortingOrder) {
    if (auto* label = _txtSpilit.Get()) {
        label->SetText(Dravo::Utilities::Extends::PrimitiveExtensions::Numbers(point));
        label->SetSortingOrder(sortingOrder);
    }
    auto& moved = transform();
    const engine::Vector3 from = moved.localPosition();
    // The tween holds a handle instead of `this`, so its completion does nothing once the effect
    // has gone.
    const engine::Handle<SpritTextEffectAnimation> self(this);
    (void)tween::LocalMoveTo(moved, {from.x, from.y + 1, from.z}, RiseSeconds, tween::MoveEase::OutCubic, [self] {
        if (auto* effect = self.Get()) effect->GetPointAnimationComplete();
    });
}

void SpritTextEffectAnimation::GetPointAnimationComplete() { engine::Destroy(&gameObject()); }

}  // namespace Selvora::Scripts::TapGame
