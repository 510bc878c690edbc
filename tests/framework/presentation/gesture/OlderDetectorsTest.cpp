/*
 * Covers the older gesture helpers, which act on the target's transform directly: scaling and
 * rotating by horizontal drags, and reading or writing a facing direction through the sign of the
 * x scale. It also covers the touch counter that lets a mouse stand in for a finger. The drag
 * helpers take only the sign of a movement, so each event changes the target by a fixed step
 * however far the pointer went.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/presentation/gesture/InputController.h"
#include "framework/presentation/gesture/utilities/Direction.h"
#include "framework/presentation/gesture/utilities/RotateEventSystem.h"
#include "framework/presentation/gesture/utilities/ScaleEventSystem.h"
#include "tests/framework/presentation/gesture/GestureFixture.h"

namespace qx::testing {
namespace {

using Dravo::Utilities::Direction;
using Horizontal = Direction::HorizontalDirectionEnum;

class OlderDetectorsTest : public GestureTest {};

TEST_F(OlderDetectorsTest, ScalingStepsByFourPercentAndClampsUniformly) {
    struct Case {
        const char* name;
        engine::Vector3 start;
        float moveX;
        engine::Vector3 expected;
    };
    // The step is a factor and not a sum: 0.31 x 0.96 = 0.2976 falls below 0.3, and 2.9 x 1.04 =
    // 3.016 exceeds 3. One axis beyond a limit puts all three on that limit, so the unequal scale
    // (0.31, 2, 2) loses its proportions and becomes 0.3 throughout.
    const Case cases[] = {
        {"no movement enlarges", {1, 1, 1}, 0, {1.04f, 1.04f, 1.04f}},
        {"left shrinks", {1, 1, 1}, -5, {0.96f, 0.96f, 0.96f}},
        {"below the minimum on one axis", {0.31f, 2, 2}, -5, {0.3f, 0.3f, 0.3f}},
        {"above the maximum", {2.9f, 1, 1}, 5, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        target->transform().SetLocalScale(c.start);
        Dravo::Utilities::ScaleEventSystem scale;
        scale.BeginOnDrag(At(0, 0), *target);
        scale.Draging(At(c.moveX, 0), *target);
        const engine::Vector3 s = target->transform().localScale();
        EXPECT_NEAR(s.x, c.expected.x, 1e-6f) << c.name;
        EXPECT_NEAR(s.y, c.expected.y, 1e-6f) << c.name;
        EXPECT_NEAR(s.z, c.expected.z, 1e-6f) << c.name;
    }
}

TEST_F(OlderDetectorsTest, RotationTurnsClockwiseForARightwardMoveOnly) {
    Dravo::Utilities::RotateEventSystem rotate;
    rotate.BeginOnDrag(At(0, 0), *target);
    // A step is 3 degrees, and clockwise lowers the angle: 0 - 3 is read back as 357.
    rotate.Draging(At(10, 0), *target);
    EXPECT_NEAR(target->transform().localEulerAngles().z, 357, 1e-3f);
    rotate.Draging(At(10, 0), *target);  // no movement counts as left
    // The movement is measured from the previous event and not from where the drag began: 5 is
    // right of the start but left of 10. With the step before it, this makes two turns to the
    // left, 357 + 3 + 3, which reads as 3.
    rotate.Draging(At(5, 0), *target);
    EXPECT_NEAR(target->transform().localEulerAngles().z, 3, 1e-3f);
}

TEST_F(OlderDetectorsTest, HorizontalDirectionFollowsTheSignOfTheScale) {
    struct Case {
        float scaleX;
        Horizontal expected;
    };
    for (const Case& c :
         {Case{2, Horizontal::Right}, Case{0, Horizontal::Right}, Case{-1, Horizontal::Left}}) {
        target->transform().SetLocalScale({c.scaleX, 1, 1});
        EXPECT_EQ(Direction::GetHorizontalDirection(*target), c.expected) << c.scaleX;
    }
    target->transform().SetLocalScale({2, 1, 1});
    Direction::SyncDirection(*target, Horizontal::Left);
    EXPECT_EQ(target->transform().localScale().x, -2);
    // Asking for the side it already faces must change nothing; a plain negation would flip it
    // back to 2.
    Direction::SyncDirection(*target, Horizontal::Left);
    EXPECT_EQ(target->transform().localScale().x, -2);

    EXPECT_EQ(Direction::ConvertNumberToHorizontalDirectionEnum(0), Horizontal::Right);
    EXPECT_EQ(Direction::ConvertNumberToHorizontalDirectionEnum(-0.5f), Horizontal::Left);
    // NaN fails every ordered comparison, so it does not count as zero or more and ends up on the
    // left.
    EXPECT_EQ(Direction::ConvertNumberToHorizontalDirectionEnum(std::numeric_limits<float>::quiet_NaN()),
              Horizontal::Left);
}

TEST_F(OlderDetectorsTest, TheMouseCountsAsOneTouchWhileHeldAndInTheFrameOfItsRelease) {
    auto& input = engine::Input::Current();
    // The argument selects the source: true reads the touches, false ignores them and looks at the
    // mouse alone.
    input.SetTouchCount(2);
    EXPECT_EQ(Dravo::Gesture::InputController::GetTouchCount(true), 2);
    EXPECT_EQ(Dravo::Gesture::InputController::GetTouchCount(false), 0);
    input.SetMouseButton(0, true);
    RunFrames(1);
    EXPECT_EQ(Dravo::Gesture::InputController::GetTouchCount(false), 1);
    input.SetMouseButton(0, false);
    // The button is up in this frame, yet the count is still 1, so code handling the release still
    // sees one touch. It drops to 0 a frame later.
    RunFrames(1);
    EXPECT_EQ(Dravo::Gesture::InputController::GetTouchCount(false), 1);
    RunFrames(1);
    EXPECT_EQ(Dravo::Gesture::InputController::GetTouchCount(false), 0);
}

}  // namespace
}  // namespace qx::testing
