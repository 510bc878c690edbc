/*
 * Exercises deletion in a batch: registering an object makes it a child of the holder given to the
 * component, and one later call destroys the registered objects after a short delay.
 */
#include <gtest/gtest.h>

#include "framework/core/objects/AutomaticDeleteManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities {
namespace {

class AutomaticDeleteManagerTest : public qx::testing::EngineTest {};

TEST_F(AutomaticDeleteManagerTest, RegisteredObjectsAreDestroyedTogetherALittleLater) {
    engine::GameObject& holder = engine::GameObject::Create("holder");
    auto& manager = *engine::GameObject::Create("manager").AddComponent<AutomaticDeleteManager>(&holder);
    engine::GameObject& first = engine::GameObject::Create("first");
    first.transform().SetPosition({1, 2, 3});
    engine::GameObject& second = engine::GameObject::Create("second");
    // Handles turn false once their object is destroyed, whereas the plain references must not be
    // used after that.
    const engine::Handle<engine::GameObject> a(first);
    const engine::Handle<engine::GameObject> b(second);

    manager.RegisterToAutomaticDeletion(first);
    manager.RegisterToAutomaticDeletion(second);
    EXPECT_EQ(holder.transform().childCount(), 2);
    // Joining the holder must leave the world position as it was.
    EXPECT_EQ(first.transform().position(), (engine::Vector3{1, 2, 3}));

    manager.DoDeleteAutomaticObjects();
    // The call just starts the delay, so both objects are still alive here.
    EXPECT_TRUE(a && b);
    RunFrames(1);  // 1/60 s: past the 0.01 s delay
    EXPECT_FALSE(a || b);
    EXPECT_EQ(holder.transform().childCount(), 0);
}

}  // namespace
}  // namespace Dravo::Utilities
