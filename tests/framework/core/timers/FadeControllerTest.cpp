/*
 * Runs a fade controller and an image on one object through engine frames and checks the alpha
 * that reaches the image. A fade in lowers the alpha and ends by disabling the image; a fade out
 * raises it and leaves the image enabled. Make builds the pair and stores image_, so it has to run
 * before the image is read.
 */
#include <gtest/gtest.h>

#include "framework/core/timers/FadeController.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/graphics/Image.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities {
namespace {

class FadeControllerTest : public qx::testing::EngineTest {
protected:
    // An image of colour (0.2, 0.3, 0.4, alpha) with a controller, both on one object.
    FadeController& Make(float alpha) {
        engine::GameObject& object = engine::GameObject::Create("fade");
        image_ = object.AddComponent<ui::Image>();
        image_->SetColor({0.2F, 0.3F, 0.4F, alpha});
        return *object.AddComponent<FadeController>();
    }

    // Frames until the flag clears (at most 100).
    template <class Flag>
    int FramesUntilCleared(Flag flag) {
        int frames = 0;
        // The cap keeps a flag that never clears from hanging the test; the count of 100 then
        // misses the expected 51.
        while (flag() && frames < 100) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    ui::Image* image_ = nullptr;
};

TEST_F(FadeControllerTest, AFadeInStepsTheAlphaDownAndHidesTheImageAtZero) {
    FadeController& fade = Make(1);
    fade.SetIsFadeIn(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(image_->color().a, 0.98F);
    EXPECT_EQ(image_->color().r, 0.2F);
    EXPECT_TRUE(image_->enabled());

    // The frame already run is the 1. Fifty steps of 0.02 would take 1 to 0 on paper, but one more
    // is expected, ending below zero.
    EXPECT_EQ(1 + FramesUntilCleared([&] { return fade.IsFadeIn(); }), 51);
    EXPECT_FALSE(image_->enabled());
    EXPECT_LT(image_->color().a, 0);  // not clamped
    RunFrames(3);
    EXPECT_EQ(image_->color().a, fade.Alfa());  // idle: nothing changes
}

TEST_F(FadeControllerTest, AFadeOutStepsTheAlphaUpAndLeavesTheImageCovering) {
    FadeController& fade = Make(0);
    image_->SetEnabled(false);
    fade.SetIsFadeOut(true);
    EXPECT_EQ(FramesUntilCleared([&] { return fade.IsFadeOut(); }), 51);
    EXPECT_TRUE(image_->enabled());
    EXPECT_GE(image_->color().a, 1);
}

TEST_F(FadeControllerTest, OneStepAtATimeWhenCalledByOtherCode) {
    FadeController& fade = Make(0.5F);
    RunFrames(1);  // takes the image's colour
    fade.SetFadeSpeed(0.25F);
    fade.StartFadeOut();
    // Quarters are exact in float: 0.5 + 0.25 = 0.75, then two steps down give 0.25.
    EXPECT_EQ(image_->color().a, 0.75F);
    fade.StartFadeIn();
    fade.StartFadeIn();
    EXPECT_EQ(image_->color().a, 0.25F);
    fade.SetAlfa(0.6F);
    fade.SetAlpha();
    EXPECT_EQ(image_->color(), (engine::Color{0.2F, 0.3F, 0.4F, 0.6F}));
}

}  // namespace
}  // namespace Dravo::Utilities
