#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/effects/ParticleSystem.h"

namespace Selvora::Scripts::TapGame {

// The burst where a walker was scored. It plays under the effect target, so it outlives the
// walker, and removes itself when its animation ends: headless, `AnimationSeconds` after it
// starts, which stands in for the animation's end call.
class SpiritEffectAnimation : public engine::Component {
public:
    void SetWidgets(ui::ParticleSystem* effect, double animationSeconds) {
        _spiritEffect = effect;
        AnimationSeconds = animationSeconds;
    }
    void Play(engine::Vector3 target, engine::Transform* parent);
    void OnSpiritEffectAnimationCompleted();

    double AnimationSeconds = 1.0;

private:
    engine::Handle<ui::ParticleSystem> _spiritEffect;
};

}  // namespace Selvora::Scripts::TapGame
