/*
 * Passes a transition's coverage on to a UI effect and starts the effect's animation on a fade-in.
 * SetRange and OnStartFadeIn reach the effect through Effect(), which throws when there is none.
 */
#include "framework/presentation/transition/TransitionerEffect.h"

#include "platform/anim/Animator.h"
#include "platform/lang/Exceptions.h"

namespace DravoExtarnal::Effect {

ui::UiTransitionEffect& TransitionerEffect::Effect() const {
    auto* effect = _uiTransitionEffect.Get();
    if (effect == nullptr) throw lang::NullReferenceException("TransitionerEffect: no transition effect is set");
    return *effect;
}

float TransitionerEffect::Range() const {
    // Reads the handle directly instead of through Effect(), so that asking for the range without
    // an effect does not throw.
    const auto* effect = _uiTransitionEffect.Get();
    return effect != nullptr ? effect->effectFactor() : 0.0f;
}

void TransitionerEffect::SetRange(float value) { Effect().SetEffectFactor(value); }

void TransitionerEffect::OnStartFadeIn() {
    auto& effect = Effect();
    effect.Show();
    auto* animator = effect.GetComponent<anim::Animator>();
    if (animator == nullptr)
        throw lang::NullReferenceException("TransitionerEffect: the effect's object has no animator");
    animator->SetTrigger(TransitionTrigger);
}

}  // namespace DravoExtarnal::Effect
