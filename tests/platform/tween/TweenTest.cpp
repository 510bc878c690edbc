/*
 * Pins down the easing curve and the life of a tween: start, delay, steps, end and early stop. The
 * easing test calls Evaluate directly; the others create an object, start a tween on its transform
 * and advance the harness by frames or seconds. Where steps matter, a callback appends them to a
 * local vector, so both their number and the last value can be checked. A started tween does
 * nothing until frames are run.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "tests/support/EngineHarness.h"

namespace tween {
namespace {

class TweenTest : public qx::testing::EngineTest {};

TEST(EaseTest, InOutSineIsExactAtTheEndsAndSymmetric) {
    EXPECT_EQ(Evaluate(Ease::InOutSine, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::InOutSine, 1.0f), 1.0f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    // The curve mirrors about its middle: the values at 0.25 and 0.75 add up to 1.
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.25f), 1.0f - Evaluate(Ease::InOutSine, 0.75f), 1e-6);
    // Slow at both ends: the first tenth covers less than a tenth of the way.
    EXPECT_LT(Evaluate(Ease::InOutSine, 0.1f), 0.1f);
    // Times outside 0 to 1 give the value of the nearer end, so a late frame cannot carry a value
    // past its target.
    EXPECT_EQ(Evaluate(Ease::InOutSine, -1.0f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::InOutSine, 2.0f), 1.0f);
    EXPECT_EQ(Evaluate(Ease::Linear, 0.3f), 0.3f);
}

// 0.3 s at 1/60 s: 18 steps, from the frame after the start, the last one exactly the end value.
TEST_F(TweenTest, AValueTweenStepsEveryFrameAndEndsOnTheEndValueOnTime) {
    auto& owner = engine::GameObject::Create("Owner");
    std::vector<float> steps;
    Tween running = To(owner.transform(), 0, -300, 0.3, [&](float v) { steps.push_back(v); });
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_TRUE(steps.empty());
    RunFrames(17);
    ASSERT_EQ(steps.size(), 17u);
    EXPECT_TRUE(running.IsPlaying());
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]);
    RunFrames(1);
    ASSERT_EQ(steps.size(), 18u);
    EXPECT_EQ(steps.back(), -300.0f);
    EXPECT_FALSE(running.IsPlaying());
    RunFrames(5);
    EXPECT_EQ(steps.size(), 18u);
}

TEST_F(TweenTest, ADelayHoldsTheFirstStep) {
    auto& owner = engine::GameObject::Create("Owner");
    std::vector<float> steps;
    (void)To(owner.transform(), 1, 2, 0.1, [&](float v) { steps.push_back(v); }, 0.5);
    // Delay and duration add up: 0.5 + 0.1 = 0.6 s. At 0.45 s no step has come; at 0.65 s the
    // tween has ended on 2.
    RunFor(0.45);
    EXPECT_TRUE(steps.empty());
    RunFor(0.2);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), 2.0f);
}

// The owner's end and Kill both stop it where it is, with no last step.
TEST_F(TweenTest, TheOwnersDestructionAndKillEndItWithoutALastStep) {
    for (const bool kill : {false, true}) {
        auto& owner = engine::GameObject::Create("Owner");
        std::vector<float> steps;
        Tween running = To(owner.transform(), 0, 1, 1.0, [&](float v) { steps.push_back(v); });
        RunFrames(3);
        if (kill)
            running.Kill();
        else
            engine::Destroy(&owner);
        // The count is taken after one more frame, so a step in the very frame of the stop would
        // not fail the test. The two seconds that follow outlast the whole tween.
        RunFrames(1);
        const std::size_t seen = steps.size();
        RunFor(2);
        EXPECT_EQ(steps.size(), seen) << kill;
        EXPECT_LT(steps.back(), 1.0f);
        EXPECT_FALSE(running.IsPlaying());
        // In the other pass the owner is already destroyed, so it is destroyed here only after
        // Kill.
        if (kill) engine::Destroy(&owner);
    }
}

TEST_F(TweenTest, AScaleTweenGoesFromTheCurrentScale) {
    auto& object = engine::GameObject::Create("Scaled");
    object.transform().SetLocalScale({2, 2, 2});
    Tween running = ScaleTo(object.transform(), {1, 1, 1}, 0.2, 0, Ease::Linear);
    RunFrames(6);
    // 0.2 s is 12 frames, so 6 frames of a linear run from 2 to 1 give 1.5.
    EXPECT_NEAR(object.transform().localScale().x, 1.5f, 1e-4);
    RunFor(0.2);
    EXPECT_EQ(object.transform().localScale().x, 1.0f);
    EXPECT_FALSE(running.IsPlaying());
}

}  // namespace
}  // namespace tween
