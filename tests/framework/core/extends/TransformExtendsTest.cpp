/*
 * Checks the TransformExtends setters and adders for position, scale and angles, and the removal
 * of all children of a transform. A table runs each setter and adder on a fresh root object and
 * compares one property with the expected triple. A second test repeats some world forms under a
 * moved and turned parent, where world and local values part. The last one covers RemoveChildrens,
 * whose effect on the child count shows only after a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "framework/core/extends/TransformExtends.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/core/RectTransform.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::Extends {
namespace {

using engine::Transform;
using engine::Vector3;
using T = TransformExtends;

class TransformExtendsTest : public qx::testing::EngineTest {};

// Compares axis by axis within 0.001, since angles are turned into a rotation and back and world
// values pass through the parent, which leaves small rounding errors. The text names the failing
// case.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

TEST_F(TransformExtendsTest, EachOperationChangesOnlyItsValueAndAxis) {
    // Every transform starts at position (1, 2, 3), scale (2, 3, 4) and angles (10, 20, 30), at the
    // root, so world and local values agree.
    struct Case {
        // Serves both as the name of the object made for the case and as the label of a failure.
        const char* name;
        std::function<void(Transform&)> apply;
        // A pointer to the getter to be checked, so one loop can read position, scale or angles.
        // Only this property is compared after the operation.
        Vector3 (Transform::*read)() const;
        Vector3 expected;
    };
    // These names keep the table short. Each getter must be const and return a Vector3 by value to
    // fit the read field.
    const auto position = &Transform::position;
    const auto localPosition = &Transform::localPosition;
    const auto scale = &Transform::localScale;
    const auto angles = &Transform::eulerAngles;
    const auto localAngles = &Transform::localEulerAngles;
    // The start values differ on every axis, so a write to the wrong axis gives another triple.
    // AddPositionZ with -3, for example, takes (1, 2, 3) to (1, 2, 0). Angles about x stay at 40
    // or below, away from 90 degrees, where the angles read back from a rotation are no longer
    // unique.
    const Case cases[] = {
        {"SetPosition", [](Transform& t) { T::SetPosition(t, 7, 8, 9); }, position, {7, 8, 9}},
        {"SetPositionX", [](Transform& t) { T::SetPositionX(t, 7); }, position, {7, 2, 3}},
        {"SetPositionY", [](Transform& t) { T::SetPositionY(t, 5); }, position, {1, 5, 3}},
        {"SetPositionZ", [](Transform& t) { T::SetPositionZ(t, 7); }, position, {1, 2, 7}},
        {"AddPosition", [](Transform& t) { T::AddPosition(t, 1, 1, 1); }, position, {2, 3, 4}},
        {"AddPositionX", [](Transform& t) { T::AddPositionX(t, 0.5F); }, position, {1.5F, 2, 3}},
        {"AddPositionY", [](Transform& t) { T::AddPositionY(t, 0.5F); }, position, {1, 2.5F, 3}},
        {"AddPositionZ", [](Transform& t) { T::AddPositionZ(t, -3); }, position, {1, 2, 0}},
        {"SetLocalPosition", [](Transform& t) { T::SetLocalPosition(t, 7, 8, 9); }, localPosition, {7, 8, 9}},
        {"SetLocalPositionX", [](Transform& t) { T::SetLocalPositionX(t, 7); }, localPosition, {7, 2, 3}},
        {"SetLocalPositionY", [](Transform& t) { T::SetLocalPositionY(t, 7); }, localPosition, {1, 7, 3}},
        {"SetLocalPositionZ", [](Transform& t) { T::SetLocalPositionZ(t, -1); }, localPosition, {1, 2, -1}},
        {"AddLocalPosition", [](Transform& t) { T::AddLocalPosition(t, 1, 2, 3); }, localPosition, {2, 4, 6}},
        {"AddLocalPositionX", [](Transform& t) { T::AddLocalPositionX(t, 1); }, localPosition, {2, 2, 3}},
        {"AddLocalPositionY",
         [](Transform& t) { T::AddLocalPositionY(t, -0.25F); },
         localPosition,
         {1, 1.75F, 3}},
        {"AddLocalPositionZ", [](Transform& t) { T::AddLocalPositionZ(t, 1); }, localPosition, {1, 2, 4}},
        {"SetLocalScale", [](Transform& t) { T::SetLocalScale(t, 1, 1, 1); }, scale, {1, 1, 1}},
        {"SetLocalScaleX", [](Transform& t) { T::SetLocalScaleX(t, 5); }, scale, {5, 3, 4}},
        {"SetLocalScaleY", [](Transform& t) { T::SetLocalScaleY(t, 5); }, scale, {2, 5, 4}},
        {"SetLocalScaleZ", [](Transform& t) { T::SetLocalScaleZ(t, 5); }, scale, {2, 3, 5}},
        {"AddLocalScale", [](Transform& t) { T::AddLocalScale(t, 1, 1, 1); }, scale, {3, 4, 5}},
        {"AddLocalScaleX", [](Transform& t) { T::AddLocalScaleX(t, 0.5F); }, scale, {2.5F, 3, 4}},
        {"AddLocalScaleY", [](Transform& t) { T::AddLocalScaleY(t, 0.5F); }, scale, {2, 3.5F, 4}},
        {"AddLocalScaleZ", [](Transform& t) { T::AddLocalScaleZ(t, 0.5F); }, scale, {2, 3, 4.5F}},
        {"SetEulerAngles", [](Transform& t) { T::SetEulerAngles(t, 5, 6, 7); }, angles, {5, 6, 7}},
        {"SetEulerAnglesX", [](Transform& t) { T::SetEulerAnglesX(t, 40); }, angles, {40, 20, 30}},
        {"SetEulerAnglesY", [](Transform& t) { T::SetEulerAnglesY(t, 40); }, angles, {10, 40, 30}},
        {"SetEulerAnglesZ", [](Transform& t) { T::SetEulerAnglesZ(t, 40); }, angles, {10, 20, 40}},
        {"AddEulerAngles", [](Transform& t) { T::AddEulerAngles(t, 1, 2, 3); }, angles, {11, 22, 33}},
        {"AddEulerAnglesX", [](Transform& t) { T::AddEulerAnglesX(t, 5); }, angles, {15, 20, 30}},
        {"AddEulerAnglesY", [](Transform& t) { T::AddEulerAnglesY(t, 5); }, angles, {10, 25, 30}},
        {"AddEulerAnglesZ", [](Transform& t) { T::AddEulerAnglesZ(t, 5); }, angles, {10, 20, 35}},
        {"SetLocalEulerAngles",
         [](Transform& t) { T::SetLocalEulerAngles(t, 5, 6, 7); },
         localAngles,
         {5, 6, 7}},
        {"SetLocalEulerAnglesX",
         [](Transform& t) { T::SetLocalEulerAnglesX(t, 40); },
         localAngles,
         {40, 20, 30}},
        {"SetLocalEulerAnglesY",
         [](Transform& t) { T::SetLocalEulerAnglesY(t, 40); },
         localAngles,
         {10, 40, 30}},
        {"SetLocalEulerAnglesZ",
         [](Transform& t) { T::SetLocalEulerAnglesZ(t, 40); },
         localAngles,
         {10, 20, 40}},
        {"AddLocalEulerAngles",
         [](Transform& t) { T::AddLocalEulerAngles(t, 1, 2, 3); },
         localAngles,
         {11, 22, 33}},
        {"AddLocalEulerAnglesX",
         [](Transform& t) { T::AddLocalEulerAnglesX(t, 5); },
         localAngles,
         {15, 20, 30}},
        {"AddLocalEulerAnglesY",
         [](Transform& t) { T::AddLocalEulerAnglesY(t, 5); },
         localAngles,
         {10, 25, 30}},
        {"AddLocalEulerAnglesZ",
         [](Transform& t) { T::AddLocalEulerAnglesZ(t, 5); },
         localAngles,
         {10, 20, 35}},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps the result of one operation from becoming the start of
        // the next.
        Transform& t = engine::GameObject::Create(c.name).transform();
        t.SetLocalPosition({1, 2, 3});
        t.SetLocalScale({2, 3, 4});
        t.SetLocalEulerAngles({10, 20, 30});
        c.apply(t);
        // The inner parentheses are needed because a call binds more tightly than the member
        // pointer operator.
        ExpectNear((t.*c.read)(), c.expected, c.name);
    }
}

TEST_F(TransformExtendsTest, WorldFormsUnderAMovedAndRotatedParentKeepTheOtherWorldAxes) {
    Transform& parent = engine::GameObject::Create("parent").transform();
    parent.SetLocalPosition({5, 5, 5});
    // A quarter turn about y swaps the roles of x and z between parent and world: the child's
    // local (1, 2, 3) lies at world (8, 7, 4). A helper that mixed local and world values would
    // give a wrong result here, though not in the table above.
    parent.SetLocalEulerAngles({0, 90, 0});
    Transform& child = engine::GameObject::Create("child", &parent).transform();
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalEulerAngles({10, 20, 0});

    // A copy of the starting position, which the later moves do not change. The expectations build
    // on each other: world (8, 7, 4) becomes (8, 5, 4) and then (9, 5, 4). Adding 1 to the local x
    // instead would have changed the world z.
    const Vector3 world = child.position();
    T::SetPositionY(child, 5);
    ExpectNear(child.position(), {world.x, 5, world.z}, "SetPositionY");
    T::AddPositionX(child, 1);
    ExpectNear(child.position(), {world.x + 1, 5, world.z}, "AddPositionX");

    // Read before the call and not written as numbers, because the parent's turn is part of them.
    // Only x may change.
    const Vector3 angles = child.eulerAngles();
    T::SetEulerAnglesX(child, 30);
    ExpectNear(child.eulerAngles(), {30, angles.y, angles.z}, "SetEulerAnglesX");
}

TEST_F(TransformExtendsTest, RemoveChildrensEmptiesTheContainerAtTheEndOfTheFrame) {
    engine::GameObject& container = engine::GameObject::Create("container");
    // Builds two levels in one expression: "a" is a direct child of the container and the
    // grandchild hangs below it. With "b" and "c" the container has three direct children.
    engine::GameObject& grandchild = engine::GameObject::Create(
        "grandchild", &engine::GameObject::Create("a", &container.transform()).transform());
    engine::GameObject::Create("b", &container.transform());
    engine::GameObject::Create("c", &container.transform());
    // The handle turns false when its object is destroyed, so the grandchild can still be checked
    // after the frame.
    const engine::Handle<engine::GameObject> grand(grandchild);

    T::RemoveChildrens(container.transform());
    // The children are only marked for destruction, so all three are still counted. Code that runs
    // later in the same frame must not expect an empty container.
    EXPECT_EQ(container.transform().childCount(), 3);
    RunFrames(1);
    EXPECT_EQ(container.transform().childCount(), 0);
    // The grandchild goes together with "a", while the container itself is not marked.
    EXPECT_FALSE(grand);
    EXPECT_FALSE(container.isDestroyPending());

    // The same removal has to work when the container is passed as a RectTransform.
    ui::RectTransform& list = *engine::GameObject::Create("list").AddComponent<ui::RectTransform>();
    engine::GameObject::Create("row", &list.transform());
    T::RemoveChildrens(list);
    RunFrames(1);
    EXPECT_EQ(list.transform().childCount(), 0);
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
