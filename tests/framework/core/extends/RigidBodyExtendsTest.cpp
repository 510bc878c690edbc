/*
 * Checks how RigidBodyExtends stops 3D and 2D bodies and gives their motion back. Pause keeps the
 * motion in a VelocityTemp component on the body's own object, and Resume reads it from there. A
 * 3D body is held by making it kinematic, a 2D body by taking it out of the simulation. A body
 * that was not paused has no store, and Resume then changes nothing.
 */
#include <gtest/gtest.h>

#include "framework/core/extends/RigidBodyExtends.h"
#include "framework/core/objects/VelocityTemp.h"
#include "platform/engine/objects/GameObject.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::Extends {
namespace {

using Actor::Stationary::VelocityTemp;
using engine::Vector2;
using engine::Vector3;

class RigidBodyExtendsTest : public qx::testing::EngineTest {};

TEST_F(RigidBodyExtendsTest, PauseAndResumeOfAMovingBodyGiveItsMotionBack) {
    engine::GameObject& object = engine::GameObject::Create("ball");
    engine::Rigidbody& body = *object.AddComponent<engine::Rigidbody>();
    body.SetVelocity({1, 2, 3});
    body.SetAngularVelocity({4, 5, 6});

    RigidBodyExtends::Pause(body);
    EXPECT_TRUE(RigidBodyExtends::IsPaused(body));
    EXPECT_TRUE(body.isKinematic());
    EXPECT_EQ(body.velocity(), Vector3::zero());
    EXPECT_EQ(body.angularVelocity(), Vector3::zero());

    RigidBodyExtends::Pause(body);  // stores once: the zeros do not replace the motion
    EXPECT_EQ(object.GetComponents<VelocityTemp>().size(), 1U);
    EXPECT_EQ(object.GetComponent<VelocityTemp>()->Velocity(), (Vector3{1, 2, 3}));

    RigidBodyExtends::Resume(body);
    EXPECT_FALSE(RigidBodyExtends::IsPaused(body));
    EXPECT_FALSE(body.isKinematic());
    EXPECT_EQ(body.velocity(), (Vector3{1, 2, 3}));
    EXPECT_EQ(body.angularVelocity(), (Vector3{4, 5, 6}));
    // The body counts as resumed at once, but the store is looked up only after a frame, since
    // destroyed objects stay until the frame ends.
    RunFrames(1);
    EXPECT_EQ(object.GetComponent<VelocityTemp>(), nullptr);
}

TEST_F(RigidBodyExtendsTest, ABodyThatIsNotPausedIsLeftAloneByResume) {
    engine::GameObject& object = engine::GameObject::Create("ball");
    engine::Rigidbody& body = *object.AddComponent<engine::Rigidbody>();
    body.SetVelocity({1, 0, 0});
    // This is the same flag that Pause sets on a 3D body. Resume must not take it alone as the
    // sign of a pause, or it would release a body that its owner made kinematic.
    body.SetIsKinematic(true);
    RigidBodyExtends::Resume(body);  // kinematic, but no stored motion
    EXPECT_EQ(body.velocity(), (Vector3{1, 0, 0}));
    EXPECT_TRUE(body.isKinematic());

    engine::Rigidbody2D& flat = *engine::GameObject::Create("flat").AddComponent<engine::Rigidbody2D>();
    flat.SetVelocity({1, 1});
    RigidBodyExtends::Resume(flat);
    EXPECT_EQ(flat.velocity(), (Vector2{1, 1}));
    EXPECT_TRUE(flat.simulated());
}

TEST_F(RigidBodyExtendsTest, A2DBodyLeavesTheSimulationWhilePaused) {
    engine::GameObject& object = engine::GameObject::Create("disc");
    engine::Rigidbody2D& body = *object.AddComponent<engine::Rigidbody2D>();
    body.SetVelocity({3, 4});
    body.SetAngularVelocity(90);

    RigidBodyExtends::Pause(body);
    EXPECT_TRUE(RigidBodyExtends::IsStationaryState(body));
    EXPECT_FALSE(body.simulated());
    EXPECT_FALSE(body.isKinematic());
    EXPECT_EQ(body.velocity(), Vector2::zero());
    EXPECT_EQ(body.angularVelocity(), 0);
    const VelocityTemp& store = *object.GetComponent<VelocityTemp>();
    // One store serves both kinds of body: the 2D velocity gets a z of 0, and the single angular
    // value of 90 goes into x.
    EXPECT_EQ(store.Velocity(), (Vector3{3, 4, 0}));
    EXPECT_EQ(store.AngularVelocity(), (Vector3{90, 0, 0}));
    // Holds the flag as it was before the pause, while the body itself now reads false. Resume
    // needs it to put the earlier state back.
    EXPECT_TRUE(store.IsSimulated());

    RigidBodyExtends::Resume(body);
    EXPECT_TRUE(body.simulated());
    EXPECT_EQ(body.velocity(), (Vector2{3, 4}));
    EXPECT_EQ(body.angularVelocity(), 90);
}

TEST_F(RigidBodyExtendsTest, AStatic2DBodyKeepsItsVelocityThroughPauseAndResume) {
    engine::Rigidbody2D& body = *engine::GameObject::Create("wall").AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Static);
    body.SetVelocity({1, 2});

    RigidBodyExtends::Pause(body);
    EXPECT_TRUE(RigidBodyExtends::IsPaused(body));
    EXPECT_FALSE(body.simulated());
    EXPECT_EQ(body.velocity(), (Vector2{1, 2}));

    // Differs from the (1, 2) present at the pause, so a Resume that wrote an old or zero velocity
    // back would show up below.
    body.SetVelocity({5, 5});
    RigidBodyExtends::Resume(body);
    EXPECT_TRUE(body.simulated());
    EXPECT_EQ(body.velocity(), (Vector2{5, 5}));  // a static body's velocity is not restored
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
