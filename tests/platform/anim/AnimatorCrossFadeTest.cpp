/*
 * Checks how an animator carries out a requested cross-fade and how clips are shared between
 * animators. A request is only stored when made; the next engine step enters the state or, if the
 * layer lacks it, logs and drops the request. Each test therefore runs frames between asking and
 * checking.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "tests/support/EngineHarness.h"

namespace anim {
namespace {

// Two states, Idle (the default) and Wave, and the clips of both.
class AnimatorCrossFadeTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto made = std::make_shared<AnimatorController>();
        AnimatorControllerLayer layer;
        layer.StateMachine.Name = layer.Name;
        for (const char* name : {"Idle", "Wave"}) {
            AnimatorState state;
            state.Name = name;
            state.Loop = true;
            layer.StateMachine.States.push_back(state);
        }
        // The default state is given by its full path, layer name first. IsName accepts both
        // forms, so "Wave" and "Base Layer.Wave" match the same state.
        layer.DefaultState = "Base Layer.Idle";
        made->Layers.push_back(layer);
        // Kept in a member as well as in the controller, so that a test can see changes made to
        // the clip through an animator.
        wave_ = std::make_shared<AnimationClip>(AnimationClip{"Wave"});
        made->animationClips = {std::make_shared<AnimationClip>(AnimationClip{"Idle"}), wave_};
        controller_ = made;
        animator_ = engine::GameObject::Create("Avatar").AddComponent<Animator>();
        animator_->SetController(controller_);
        // Lets the animator settle in Idle before a test asks for another state.
        RunFrames(2);
    }

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<AnimationClip> wave_;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorCrossFadeTest, TheNamedStateIsEnteredAtTheNextStep) {
    animator_->CrossFadeInFixedTime("Wave", 0.25f);
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "not before the step";
    RunFrames(1);
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Wave"));
    ASSERT_TRUE(animator_->lastCrossFade().has_value());
    EXPECT_FLOAT_EQ(animator_->lastCrossFade()->FixedTransitionDuration, 0.25f);
    // Carried out once: the animator stays and advances in the state.
    RunFrames(3);
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    EXPECT_GT(animator_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorCrossFadeTest, AStateTheLayerLacksIsLoggedAndDropped) {
    animator_->CrossFadeInFixedTime("Dance", 0.25f);
    RunFrames(1);
    EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(LogContains("no state 'Dance'"));
}

// The controller holds pointers to its clips, so setting the flag through one animator changes the
// single Wave clip that the fixture and the other animator also see. Index 1 is Wave because the
// set-up lists Idle first.
TEST_F(AnimatorCrossFadeTest, AClipsLegacyFlagIsSharedByEveryoneThatListsIt) {
    auto other = engine::GameObject::Create("Other").AddComponent<Animator>();
    other->SetController(controller_);
    for (const auto& clip : animator_->runtimeAnimatorController()->animationClips)
        if (clip->name == "Wave") clip->legacy = true;
    EXPECT_TRUE(wave_->legacy);
    EXPECT_TRUE(other->runtimeAnimatorController()->animationClips[1]->legacy);
}

}  // namespace
}  // namespace anim
