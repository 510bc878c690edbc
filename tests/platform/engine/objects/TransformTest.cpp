/*
 * Checks how a Transform places its object in the world and in the tree of parents and children.
 * World values are derived from local ones through the chain of parents, and setting a world
 * position goes the opposite way. Changes of parent are tested for their effect on placement,
 * sibling order and scene, and on the active state, which is observed through a Recorder. The last
 * test covers the quaternions behind the rotations.
 */
#include <gtest/gtest.h>

#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "tests/platform/engine/objects/Recorder.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

// Rotations leave small rounding errors, so each component may differ by 1e-4 instead of having to
// match exactly.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineTest {
protected:
    std::vector<std::string> journal;  // outlives the engine, which is destroyed in TearDown
};

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    auto& parent = engine::GameObject::Create("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = engine::GameObject::Create("Child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});

    // Scale applies first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), the
    // quarter turn about y takes it to (0, 0, -2), and the parent's position gives (10, 0, -2).
    ExpectNear(child.transform().position(), {10, 0, -2});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    ExpectNear(child.transform().eulerAngles(), {0, 90, 0});

    child.transform().SetPosition({10, 4, 0});
    // The steps are undone in reverse: minus the parent's position leaves (0, 4, 0), the turn
    // about y does not change it, and halving gives (0, 2, 0).
    ExpectNear(child.transform().localPosition(), {0, 2, 0});
    ExpectNear(child.transform().position(), {10, 4, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    struct Case {
        bool worldPositionStays;
        engine::Vector3 local;
        engine::Vector3 world;
    };
    // The object starts at (0, 1, 1) and the parent is at x = 5. Keeping the world position turns
    // the local x into 0 - 5 = -5; keeping the local one moves the world x to 0 + 5 = 5.
    for (const Case& c : {Case{true, {-5, 1, 1}, {0, 1, 1}}, Case{false, {0, 1, 1}, {5, 1, 1}}}) {
        SCOPED_TRACE(c.worldPositionStays);
        auto& parent = engine::GameObject::Create("Parent");
        parent.transform().SetLocalPosition({5, 0, 0});
        auto& object = engine::GameObject::Create("Object");
        object.transform().SetLocalPosition({0, 1, 1});
        object.transform().SetParent(&parent.transform(), c.worldPositionStays);
        ExpectNear(object.transform().localPosition(), c.local);
        ExpectNear(object.transform().position(), c.world);
        EXPECT_EQ(object.transform().parent(), &parent.transform());
    }
}

TEST_F(TransformTest, ChildrenAreOrderedAndFoundByNameOrPath) {
    auto& root = engine::GameObject::Create("Root");
    auto& a = engine::GameObject::Create("A", &root.transform());
    auto& b = engine::GameObject::Create("B", &root.transform());
    auto& deep = engine::GameObject::Create("Deep", &b.transform());
    deep.SetActive(false);

    ASSERT_EQ(root.transform().childCount(), 2);
    EXPECT_EQ(&root.transform().GetChild(0), &a.transform());
    EXPECT_EQ(&root.transform().GetChild(1), &b.transform());
    // With two children the valid indices are 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(root.transform().GetChild(2), lang::IndexOutOfRangeException);
    EXPECT_EQ(root.transform().Find("B/Deep"), &deep.transform());  // inactive included
    EXPECT_EQ(root.transform().Find("Deep"), nullptr);              // direct children only
    EXPECT_EQ(engine::GameObject::Find("Deep"), nullptr);           // active objects only
    EXPECT_EQ(engine::GameObject::Find("Root/B"), &b);

    b.transform().SetAsFirstSibling();
    EXPECT_EQ(&root.transform().GetChild(0), &b.transform());
    // Moving B to the front shifts A from index 0 to 1.
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);

    b.transform().SetParent(nullptr);
    EXPECT_EQ(root.transform().childCount(), 1);
    EXPECT_EQ(b.transform().parent(), nullptr);
    // Without a parent the object becomes a root of the scene it was already in.
    EXPECT_EQ(b.scene(), root.scene());
}

TEST_F(TransformTest, ReparentingIntoItsOwnSubtreeIsRefused) {
    auto& root = engine::GameObject::Create("Root");
    auto& child = engine::GameObject::Create("Child", &root.transform());
    // Accepting this would make a cycle in which each object is the other's parent. The call has
    // to leave both links as they were and log an error.
    root.transform().SetParent(&child.transform());
    EXPECT_EQ(root.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &root.transform());
    EXPECT_FALSE(LogTexts(engine::LogType::Error).empty());
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    auto& hidden = engine::GameObject::Create("Hidden");
    hidden.SetActive(false);
    auto& object = engine::GameObject::Create("Object");
    object.AddComponent<Recorder>(journal, "o");
    object.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(object.activeInHierarchy());
    object.transform().SetParent(nullptr);
    EXPECT_TRUE(object.activeInHierarchy());
    // Moving under a hidden parent and back acts like SetActive on the object: OnDisable, then
    // OnEnable again, with no second Awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"o:Awake", "o:OnEnable", "o:OnDisable", "o:OnEnable"}));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    for (const engine::Vector3 angles :
         {engine::Vector3{30, 0, 0}, engine::Vector3{0, 45, 0}, engine::Vector3{0, 0, 60},
          engine::Vector3{10, 20, 30}, engine::Vector3{350, 200, 5}}) {
        SCOPED_TRACE(angles.x + angles.y + angles.z);
        const engine::Quaternion q = engine::Quaternion::Euler(angles);
        // The angles themselves are not compared, since different triples can describe the same
        // rotation; a quaternion is rebuilt from them instead.
        const engine::Quaternion back = engine::Quaternion::Euler(q.eulerAngles());
        const float dot = q.x * back.x + q.y * back.y + q.z * back.z + q.w * back.w;
        // q and -q are the same rotation, so a dot product of -1 is as good as 1.
        EXPECT_NEAR(std::abs(dot), 1.0f, 1e-5f);
    }
    // z first, then x, then y.
    ExpectNear(engine::Quaternion::Euler(90, 90, 0) * engine::Vector3{0, 0, 1}, {0, -1, 0});
    // z turns (1, 0, 0) into (0, 1, 0), which the turn about y leaves alone. With y first the
    // result would be (0, 0, -1).
    ExpectNear(engine::Quaternion::Euler(0, 90, 90) * engine::Vector3{1, 0, 0}, {0, 1, 0});
    // A quaternion of length zero has no direction to keep, so normalizing it yields the identity
    // instead of dividing by zero.
    EXPECT_EQ((engine::Quaternion{0, 0, 0, 0}.normalized()), engine::Quaternion::identity());
}

}  // namespace
}  // namespace qx::testing
