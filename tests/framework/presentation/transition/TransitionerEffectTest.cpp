/*
 * Checks that TransitionerEffect joins a fade to a UiTransitionEffect and an Animator. Subscribing
 * to a fade in shows the effect and fires the animator's trigger, after which the fade's range is
 * written into the effect factor frame by frame. A fade out writes the factor only. The second
 * test covers an object without the components that the effect relies on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/transition/Transition.h"
#include "framework/presentation/transition/Transitioner.h"
#include "framework/presentation/transition/TransitionerEffect.h"
#include "platform/anim/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/lang/Exceptions.h"
#include "platform/ui/effects/UiTransitionEffect.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

namespace T = Dravo::URP::Transition;
using DravoExtarnal::Effect::TransitionerEffect;

// The effect's state machine: Hidden until "Transition", then Playing.
std::shared_ptr<const anim::AnimatorController> EffectController() {
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->Parameters = {{TransitionerEffect::TransitionTrigger, anim::AnimatorControllerParameterType::Trigger}};
    anim::AnimatorControllerLayer layer;
    layer.StateMachine.States = {{"Hidden", 1, false, 1, {}}, {"Playing", 1, false, 1, {}}};
    layer.DefaultState = "Base Layer.Hidden";
    layer.Transitions = {{"Base Layer.Hidden", "Base Layer.Playing",
                          {{anim::AnimatorConditionMode::Trigger, TransitionerEffect::TransitionTrigger}}}};
    controller->Layers.push_back(std::move(layer));
    return controller;
}

class TransitionerEffectTest : public EngineTest {
protected:
    // Registers a template whose root carries the effect, optionally an animator, and the
    // transitioner, then opens it through the Transition manager. The flag is captured by value,
    // so the stored callback does not depend on this call's arguments.
    T::Transitioner& Open(bool withAnimator) {
        RegisterTemplate("UI/Transition/EffectCanvas", [withAnimator](engine::GameObject& root) {
            auto* effect = root.AddComponent<ui::UiTransitionEffect>();
            if (withAnimator) root.AddComponent<anim::Animator>()->SetController(EffectController());
            root.AddComponent<TransitionerEffect>()->SetUiTransitionEffect(effect);
            root.AddComponent<T::Transitioner>();
        });
        auto& t = Dravo::Di::DiExtends::GetManager<T::Transition>(*this).Open("UI/Transition/EffectCanvas");
        RunFrames(1);
        return t;
    }
};

TEST_F(TransitionerEffectTest, AFadeInShowsTheEffectPlaysItsStateMachineAndDrivesItsFactor) {
    auto& t = Open(true);
    auto& effect = *t.GetComponent<ui::UiTransitionEffect>();
    auto& animator = *t.GetComponent<anim::Animator>();
    EXPECT_FALSE(effect.isShown());
    bool done = false;
    // Subscribing is what starts the fade; the effect is shown during this call, before any frame
    // has run.
    auto in = t.FadeIn(0.5f).Subscribe([](float) {}, [&done] { done = true; });
    EXPECT_TRUE(effect.isShown());
    EXPECT_EQ(effect.showCount(), 1);
    RunFrames(1);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Playing"));
    RunFor(0.25);
    // About half of the 0.5 second fade has passed, so the factor should be near 0.5. The band
    // leaves room for the frame already run and for rounding to whole frames.
    EXPECT_GT(effect.effectFactor(), 0.4f);
    EXPECT_LT(effect.effectFactor(), 0.7f);
    // Range holds no separate value to compare with: it agrees with the effect's own factor.
    EXPECT_FLOAT_EQ(t.GetComponent<TransitionerEffect>()->Range(), effect.effectFactor());
    RunFor(0.5);
    ASSERT_TRUE(done);
    EXPECT_EQ(effect.effectFactor(), 1);

    // Fading out only writes the factor.
    done = false;
    auto out = t.FadeOut(0.5f).Subscribe([](float) {}, [&done] { done = true; });
    RunFor(0.6);
    ASSERT_TRUE(done);
    EXPECT_EQ(effect.effectFactor(), 0);
    // The count is still the one from the fade in, so fading out did not show the effect again.
    EXPECT_EQ(effect.showCount(), 1);
}

TEST_F(TransitionerEffectTest, WithoutAnAnimatorTheFadeInFailsNamingIt) {
    auto& t = Open(false);
    // Starting a fade in needs the animator for its trigger, so its absence surfaces as an
    // exception instead of a fade without animation.
    EXPECT_THROW(t.GetComponent<TransitionerEffect>()->OnStartFadeIn(), lang::NullReferenceException);
    // With no UiTransitionEffect set, reading the range gives 0, but writing it throws, as there
    // is nothing to receive the factor.
    auto& bare = *engine::GameObject::Create("Bare").AddComponent<TransitionerEffect>();
    EXPECT_EQ(bare.Range(), 0);
    EXPECT_THROW(bare.SetRange(0.5f), lang::NullReferenceException);
}

}  // namespace
}  // namespace qx::testing
