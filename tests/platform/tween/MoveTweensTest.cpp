/*
 * Tests timed moves of a transform inside the engine harness. A move advances as frames run, sets
 * the exact destination at its end and then calls its completion. Pausing an object holds its
 * moves, while killing a move by id or destroying the object ends it without the completion. The
 * tests step time with RunFor and compare positions and completion counts.
 */
#include "platform/tween/MoveTweens.h"

#include <gtest/gtest.h>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "tests/support/EngineHarness.h"

namespace tween {
namespace {

class MoveTweensTest : public qx::testing::EngineTest {};

// 1 s at 1/60 s: linear, so half-way at 0.5 s; the completion runs once, after the last step.
TEST_F(MoveTweensTest, ALinearMoveEndsOnTimeAtTheDestinationThenCompletes) {
    auto& walker = engine::GameObject::Create("Walker");
    int completed = 0;
    MoveTween move = MoveTo(walker.transform(), {60, 0, 1}, 1.0, MoveEase::Linear, [&] {
        // Checked inside the completion to show that the destination is already in place, exactly,
        // when the callback runs.
        EXPECT_EQ(walker.transform().position().x, 60.0f);
        ++completed;
    });
    RunFor(0.5);
    EXPECT_NEAR(walker.transform().position().x, 30.0f, 1e-3);
    EXPECT_EQ(completed, 0);
    RunFor(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(move.IsPlaying());
    RunFrames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(MoveTweensTest, PausingHoldsThePlaceAndDelaysTheEndByThePause) {
    auto& walker = engine::GameObject::Create("Walker");
    int completed = 0;
    (void)MoveTo(walker.transform(), {10, 0, 0}, 1.0, MoveEase::Linear, [&] { ++completed; });
    RunFor(0.5);
    Pause(walker);
    Pause(walker);  // a second pause does not move the clock again
    const float held = walker.transform().position().x;
    RunFor(2.0);
    EXPECT_EQ(walker.transform().position().x, held);
    Resume(walker);
    // With the 0.5 s played before the pause this makes 0.95 s, just short of the end, and the
    // next 0.1 s passes it. Had the 2 s pause counted, the move would have ended long before.
    RunFor(0.45);
    EXPECT_EQ(completed, 0);
    RunFor(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(walker.transform().position().x, 10.0f);
}

TEST_F(MoveTweensTest, KillByIdEndsOnlyThatMoveWithoutItsCompletion) {
    auto& walker = engine::GameObject::Create("Walker");
    int moved = 0;
    int other = 0;
    MoveTween named = MoveTo(walker.transform(), {10, 0, 0}, 1.0, MoveEase::Linear, [&] { ++moved; }, "move");
    MoveTween kept = LocalMoveTo(walker.transform(), {0, 5, 0}, 0.5, MoveEase::Linear, [&] { ++other; });
    EXPECT_EQ(RunningMoves(walker), 2);
    // Both moves belong to the same object, but only the first was given this id, so the second
    // runs on and completes.
    Kill(walker, "move");
    EXPECT_FALSE(named.IsPlaying());
    RunFor(1.0);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(RunningMoves(walker), 0);
}

// Cubic ease-out covers 1 - (1 - t)^3 of the way: seven eighths at half time.
TEST_F(MoveTweensTest, ALocalCubicEaseOutMoveIsFastFirst) {
    auto& parent = engine::GameObject::Create("Parent");
    parent.transform().SetPosition({100, 100, 0});
    auto& label = engine::GameObject::Create("Label");
    label.transform().SetParent(&parent.transform(), false);
    (void)LocalMoveTo(label.transform(), {0, 1, 0}, 0.5, MoveEase::OutCubic);
    RunFor(0.25);
    EXPECT_NEAR(label.transform().localPosition().y, 0.875f, 1e-3);
    RunFor(0.25);
    EXPECT_EQ(label.transform().localPosition().y, 1.0f);
    // The parent stands at y = 100, so a local y of 1 is 101 in the world. The move's destination
    // was taken in the parent's space.
    EXPECT_EQ(label.transform().position().y, 101.0f);
}

TEST_F(MoveTweensTest, AZeroLengthMoveCompletesOnTheFirstStepAndTheObjectsEndStopsAMove) {
    auto& walker = engine::GameObject::Create("Walker");
    int completed = 0;
    (void)MoveTo(walker.transform(), {3, 3, 3}, 0.0, MoveEase::Linear, [&] { ++completed; });
    // Even a move of no length leaves its completion to the next step, so the callback doesn't run
    // inside MoveTo.
    EXPECT_EQ(completed, 0);
    RunFrames(1);
    EXPECT_EQ(completed, 1);

    auto& gone = engine::GameObject::Create("Gone");
    int goneCompleted = 0;
    MoveTween move = MoveTo(gone.transform(), {3, 0, 0}, 1.0, MoveEase::Linear, [&] { ++goneCompleted; });
    engine::Destroy(&gone);
    // Runs past the 1 s the move would have taken, so a completion that was merely late would show
    // up in the count.
    RunFor(1.5);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(goneCompleted, 0);
}

}  // namespace
}  // namespace tween
