/*
 * Checks small value holders used by actors: a clamped drawing order, edit permissions, a name and
 * category pair, an awake flag and a transform snapshot. The first four tests need only the
 * objects themselves and run without the engine fixture. The last two build game objects, so they
 * use a fixture derived from EngineTest. The drawing order appears in both groups: first its range
 * alone, then how it spreads to the renderers under a root object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/actor/CommonInformation.h"
#include "framework/core/actor/RenderOrder.h"
#include "framework/core/actor/StorableTransform.h"
#include "framework/core/actor/editable/Sleepiness.h"
#include "framework/core/actor/operator/Editable.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/rendering/Renderer.h"
#include "tests/support/EngineHarness.h"

namespace {

using Dravo::Actor::RenderOrder;

TEST(RenderOrderTest, OrderIsClampedToItsRange) {
    struct Case {
        int set;
        int read;
    };
    // The accepted range is 0 to 10 with both ends included. Too large a value reads back as the
    // nearest end, so 15 gives 10 and -3 gives 0, while 4 passes unchanged.
    for (const Case& c : {Case{15, 10}, Case{-3, 0}, Case{0, 0}, Case{10, 10}, Case{4, 4}}) {
        RenderOrder order;
        order.SetOrderInLayer(c.set);
        EXPECT_EQ(order.OrderInLayer(), c.read) << c.set;
    }
}

TEST(EditableTest, BasicOptionsLeaveTheScales) {
    Dravo::Actor::Operator::Editable denied;
    denied.SetAllBasicOptionDenied();
    EXPECT_TRUE(denied.CanFrontSurface && denied.CanBackSurface);
    // CanMove is false here because that is its initial value, not because of the denial; the end
    // of the test shows that denying does not touch it.
    EXPECT_FALSE(denied.CanDelete || denied.CanRotate || denied.CanScale || denied.CanMove);

    Dravo::Actor::Operator::Editable allowed;
    // Set before the permissions are granted, so that a grant which reset the scale limits would
    // show up below.
    allowed.MaxScale = 2;
    allowed.SetBasicOptionAllow();
    EXPECT_TRUE(allowed.CanFrontSurface && allowed.CanBackSurface && allowed.CanDelete && allowed.CanRotate &&
                allowed.CanScale && allowed.CanMove);
    EXPECT_EQ(allowed.MaxScale, 2);
    EXPECT_EQ(allowed.MinScale, 0);
    allowed.SetAllBasicOptionDenied();
    EXPECT_TRUE(allowed.CanMove);  // denying leaves moving as it was
}

TEST(CommonInformationTest, CloneCopiesNameAndCategory) {
    const Dravo::Actor::CommonInformation fresh;
    EXPECT_TRUE(fresh.Name().empty());
    EXPECT_EQ(fresh.Category(), "Default");
    Dravo::Actor::CommonInformation original("Rin", "Staff");
    const Dravo::Actor::CommonInformation clone = original.Clone();
    // Changing the original after cloning proves that the clone holds its own name.
    original.SetName("changed");
    EXPECT_EQ(clone.Name(), "Rin");
    EXPECT_EQ(clone.Category(), "Staff");
}

TEST(SleepinessTest, IsAwakeFollowsWakeUpAndSleep) {
    Dravo::Actor::Editable::Sleepiness sleepiness;
    std::vector<bool> seen;
    auto sub = sleepiness.IsAwake.Subscribe([&](bool v) { seen.push_back(v); });
    sleepiness.WakeUp();
    sleepiness.Sleep();
    // Three values for two calls: the subscription itself delivers the current state, false,
    // before WakeUp gives true and Sleep gives false.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

class ActorSceneValuesTest : public qx::testing::EngineTest {};

TEST_F(ActorSceneValuesTest, StorableTransformPutsBackWorldPlacementAndLocalScale) {
    auto& parent = engine::GameObject::Create("parent");
    parent.transform().SetPosition({1, 2, 3});
    parent.transform().SetEulerAngles({0, 45, 0});
    // The moved and turned parent makes the source's local placement differ from its world
    // placement. The target has no parent, so a snapshot of local position or rotation would give
    // visibly different world values there.
    auto& source = engine::GameObject::Create("source", &parent.transform());
    source.transform().SetPosition({4, 5, 6});
    source.transform().SetEulerAngles({10, 20, 30});
    source.transform().SetLocalScale({2, 3, 4});
    auto& target = engine::GameObject::Create("target");

    Dravo::Actor::StorableTransform(source.transform()).ReflectOnTransform(target.transform());

    const engine::Vector3 position = target.transform().position();
    const engine::Vector3 euler = target.transform().eulerAngles();
    const engine::Vector3 scale = target.transform().localScale();
    EXPECT_NEAR(position.x, 4, 1e-4);
    EXPECT_NEAR(position.y, 5, 1e-4);
    EXPECT_NEAR(position.z, 6, 1e-4);
    // Angles get a tolerance because they pass through rotation conversions; the local scale below
    // is compared exactly.
    EXPECT_NEAR(euler.x, 10, 1e-3);
    EXPECT_NEAR(euler.y, 20, 1e-3);
    EXPECT_NEAR(euler.z, 30, 1e-3);
    EXPECT_EQ(scale.x, 2);
    EXPECT_EQ(scale.y, 3);
    EXPECT_EQ(scale.z, 4);
}

TEST_F(ActorSceneValuesTest, OrderInLayerAllReachesTheActiveRenderersOnly) {
    auto& root = engine::GameObject::Create("root");
    auto* own = root.AddComponent<engine::Renderer>();
    auto* child = engine::GameObject::Create("child", &root.transform()).AddComponent<engine::Renderer>();
    auto& hidden = engine::GameObject::Create("hidden", &root.transform());
    auto* asleep = hidden.AddComponent<engine::Renderer>();
    // Deactivated before the order is applied, so this renderer keeps 0 although it lies under the
    // root.
    hidden.SetActive(false);
    auto* outside = engine::GameObject::Create("outside").AddComponent<engine::Renderer>();

    RenderOrder order;
    order.SetOrderInLayer(7);
    order.OrderInLayerAll(root);

    EXPECT_EQ(own->sortingOrder(), 7);
    EXPECT_EQ(child->sortingOrder(), 7);
    EXPECT_EQ(asleep->sortingOrder(), 0);
    EXPECT_EQ(outside->sortingOrder(), 0);
}

}  // namespace
