#pragma once

#include "framework/presentation/transition/ITransitioner.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/effects/UiTransitionEffect.h"

namespace DravoExtarnal::Effect {

// A UI transition effect as the look of a transition: the coverage is the effect's factor. A
// fade-in shows the effect and sets the trigger "Transition" on the animator of the effect's
// object, whose state machine plays it; the other steps do nothing.
class TransitionerEffect : public engine::Component, public Dravo::URP::Transition::ITransitioner {
public:
    static constexpr const char* TransitionTrigger = "Transition";

    // 0 when the template gave no effect.
    float Range() const override;
    // lang::NullReferenceException when the template gave no effect.
    void SetRange(float value) override;
    // lang::NullReferenceException without an effect or without an animator on its object.
    void OnStartFadeIn() override;
    void OnStartFadeOut() override {}
    void OnEndFadeIn() override {}
    void OnEndFadeOut() override {}

    // Set by the template.
    void SetUiTransitionEffect(ui::UiTransitionEffect* effect) { _uiTransitionEffect = effect; }

private:
    ui::UiTransitionEffect& Effect() const;

    engine::Handle<ui::UiTransitionEffect> _uiTransitionEffect;
};

}  // namespace DravoExtarnal::Effect
