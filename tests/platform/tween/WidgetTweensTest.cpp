/*
 * Checks the tweens that drive a widget's alpha and an object's local position. AlphaTo works
 * through the widget's color and SetColor pair, LocalMoveTo through the transform, and both
 * advance as the harness runs frames. The tests look at the values halfway, at the end, after a
 * change made from outside during a fade, and after the object is destroyed.
 */
#include "platform/tween/WidgetTweens.h"

#include <gtest/gtest.h>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "tests/support/EngineHarness.h"

namespace {

// A coloured widget of the kind the tweens take; the UI layer's own widgets have the same pair.
class Swatch : public engine::Component {
public:
    engine::Color color() const { return colour_; }
    void SetColor(engine::Color c) { colour_ = c; }

private:
    // Alpha starts at 0, so a fade to 1 stands near 0.5 at half its time.
    engine::Color colour_{0.2f, 0.4f, 0.6f, 0};
};

class WidgetTweensTest : public qx::testing::EngineTest {};

TEST_F(WidgetTweensTest, AlphaAndPositionReachTheirTargetsAtTheirEndAndKeepTheOtherValues) {
    auto& object = engine::GameObject::Create("Label");
    auto* swatch = object.AddComponent<Swatch>();
    object.transform().SetLocalPosition({10, 20, 1});
    tween::AlphaTo(*swatch, 1, 0.5);
    tween::LocalMoveTo(object.transform(), {10, 60, 0}, 0.5);
    RunFor(0.25);
    EXPECT_NEAR(swatch->color().a, 0.5f, 0.05f);
    EXPECT_NEAR(object.transform().localPosition().y, 40, 2);
    RunFor(0.25);
    EXPECT_EQ(swatch->color(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(object.transform().localPosition(), (engine::Vector3{10, 60, 0}));
    // Other channels changed under a running fade stay as set.
    tween::AlphaTo(*swatch, 0, 0.2);
    RunFrames(1);
    // The colour is replaced in mid-fade with the alpha it has reached. The final check passes
    // only if the fade writes alpha into the colour the widget holds at that moment; a colour
    // captured at the start would bring back 0.2, 0.4, 0.6.
    swatch->SetColor({1, 0, 0, swatch->color().a});
    RunFor(0.3);
    EXPECT_EQ(swatch->color(), (engine::Color{1, 0, 0, 0}));
}

TEST_F(WidgetTweensTest, ATweenEndsWithTheObjectItRunsOn) {
    auto& object = engine::GameObject::Create("Label");
    auto* swatch = object.AddComponent<Swatch>();
    const tween::Tween fade = tween::AlphaTo(*swatch, 1, 1.0);
    RunFrames(2);
    EXPECT_TRUE(fade.IsPlaying());
    engine::Destroy(&object);
    RunFrames(2);
    // About four frames of a one-second fade have passed, so it can't have run out by itself. The
    // handle can still be asked after its object is gone.
    EXPECT_FALSE(fade.IsPlaying());
}

}  // namespace
