/*
 * Plays its effect at a given point and destroys its own object when the timer runs out.
 */
#include "game/minigames/tap/SpiritEffectAnimation.h"

#include <cstdint>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Timer.h"

namespace Selvora::Scripts::TapGame {

void SpiritEffectAnimation::Play(engine::Vector3 target, engine::Transform* parent) {
    // Parented before it is placed, so the target position is the one that stands; a null parent
    // leaves the present one.
    if (parent != nullptr) transform().SetParent(parent, true);
    transform().SetPosition(target);
    if (auto* effect = _spiritEffect.Get()) effect->Play();
    rx::Timer(AnimationSeconds)
        .Subscribe([this](std::int64_t) { OnSpiritEffectAnimationCompleted(); })
        .AddTo(*this);
}

void SpiritEffectAnimation::OnSpiritEffectAnimationCompleted() { engine::Destroy(&gameObject()); }

}  // namespace Selvora::Scripts::TapGame
