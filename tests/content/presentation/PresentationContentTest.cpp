/*
 * Checks the registered presentation content on a running engine: the fade canvas through a full
 * cover and uncover, and the tap effect's presence after start-up. SetUp registers the content
 * before it boots an empty scene and runs two frames, so the tests begin with the managers already
 * in place.
 */
#include <gtest/gtest.h>

#include "content/presentation/Presentation.h"
#include "framework/core/container/DiExtends.h"
#include "framework/presentation/effect/TapEffect.h"
#include "framework/presentation/transition/Transition.h"
#include "framework/presentation/transition/TransitionerImage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/Objects.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

namespace T = Dravo::URP::Transition;

class PresentationContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::Presentation::Register(GetEngine());
        RegisterScene("Boot");
        GetEngine().Boot("Scenes/Boot.scene");
        RunFrames(2);
    }
};

TEST_F(PresentationContentTest, TheFadeCanvasCoversAndUncoversTheScreen) {
    auto& fade = Dravo::Di::DiExtends::GetManager<T::Transition>(*this).Open("UI/Transition/FadeCanvas");
    RunFrames(1);
    auto* image = fade.GetComponent<T::TransitionerImage>();
    ASSERT_NE(image, nullptr);
    // The image starts disabled and must be disabled again after FadeOut, so the canvas draws
    // nothing between transitions.
    EXPECT_FALSE(image->enabled());
    bool covered = false;
    auto in = fade.FadeIn(0.5f).Subscribe([](float) {}, [&] { covered = true; });
    // Runs 0.6 against a fade of 0.5, so the completion callback has come before the checks.
    RunFor(0.6);
    EXPECT_TRUE(covered);
    EXPECT_TRUE(image->enabled());
    // Zero is the value at full cover, read while the image is still enabled.
    EXPECT_EQ(image->material()->GetFloat("_Range"), 0);
    EXPECT_EQ(image->material()->GetTexture("_MaskTex")->name(), "FadeMask");
    bool uncovered = false;
    auto out = fade.FadeOut(0.5f).Subscribe([](float) {}, [&] { uncovered = true; });
    RunFor(0.6);
    EXPECT_TRUE(uncovered);
    EXPECT_FALSE(image->enabled());
}

TEST_F(PresentationContentTest, TheEffectManagerStartsWithItsTapHook) {
    EXPECT_NE(engine::FindObjectOfType<DravoExtarnal::Effect::TapEffect>(), nullptr);
}

}  // namespace
}  // namespace qx::testing
