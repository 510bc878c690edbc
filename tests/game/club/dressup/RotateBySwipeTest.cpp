/*
 * Sends one drag through the real TouchUnit that RotateBySwipe brings along and reads the result
 * off the model's forward vector. The order matters: the component is added first so that its
 * detector exists, the object to turn is assigned, one touch is set, and only then do the begin
 * and drag events go in. Each case pairs a horizontal movement with the turn it must give.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/presentation/gesture/TouchUnit.h"
#include "game/club/dressup/RotateBySwipe.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tests/framework/presentation/gesture/GestureFixture.h"

namespace Selvora::Scripts::Ui {
namespace {

constexpr float Pi = 3.14159265f;

struct SwipeCase {
    const char* name;
    float dragX;
    float turned;  // degrees about the object's downward axis
};

class RotateBySwipeTest : public qx::testing::GestureTest, public ::testing::WithParamInterface<SwipeCase> {};

// Each drag step turns by its own horizontal movement, clamped to the default 30 degrees.
TEST_P(RotateBySwipeTest, ADragStepTurnsTheObjectByItsHorizontalMovementClamped) {
    auto& model = engine::GameObject::Create("Model");
    auto* swipe = target->AddComponent<RotateBySwipe>();
    swipe->rotateObject = &model;
    auto* touch = target->GetComponent<Dravo::Gesture::TouchUnit>();
    ASSERT_NE(touch, nullptr) << "the swipe brings its own drag detector";
    engine::Input::Current().SetTouchCount(1);
    auto begin = At(0, 0);
    touch->OnBeginDrag(begin);
    auto step = At(GetParam().dragX, 40);
    // The vertical 40 is the same in each case and must have no effect; only dragX may turn the
    // model, so 100 gives 30 degrees, 10 gives 10 and -100 gives -30.
    step.delta = {GetParam().dragX, 40};
    touch->OnDrag(step);
    const engine::Vector3 forward = model.transform().forward();
    const float radians = GetParam().turned * Pi / 180.0f;
    // Turning about the downward axis swings forward (0, 0, 1) towards -x for positive degrees.
    EXPECT_NEAR(forward.x, -std::sin(radians), 1e-4f);
    // The cosine is the same for 30 and -30 degrees, so the direction of the turn rests on the x
    // check above: about -0.5 for 30 degrees and 0.5 for -30.
    EXPECT_NEAR(forward.z, std::cos(radians), 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f) << "only the horizontal movement turns it";
}

INSTANTIATE_TEST_SUITE_P(Drags, RotateBySwipeTest,
                         ::testing::Values(SwipeCase{"Far", 100, 30}, SwipeCase{"Near", 10, 10},
                                           SwipeCase{"FarTheOtherWay", -100, -30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Selvora::Scripts::Ui
