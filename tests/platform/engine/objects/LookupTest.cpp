/*
 * Looks up components through children, parents and the whole engine, and objects by name, on one
 * small tree that SetUp builds anew for each test. Half of its Derived branch is inactive, so the
 * same query gives different answers with and without the flag that includes inactive objects.
 * Lookups by Base must also find Derived components.
 */
#include <gtest/gtest.h>

#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

struct Base : engine::Component {};
struct Derived : Base {};
struct Other : engine::Component {};

class LookupTest : public EngineTest {
protected:
    // root(Base) -> [off(inactive, Derived) -> [deep(Derived)], on -> [leaf(Derived, Other)]]
    void SetUp() override {
        // The base class comes first because creating objects needs the running engine.
        EngineTest::SetUp();
        root = &engine::GameObject::Create("Root");
        rootBase = root->AddComponent<Base>();
        off = &engine::GameObject::Create("Off", &root->transform());
        offDerived = off->AddComponent<Derived>();
        deep = &engine::GameObject::Create("Deep", &off->transform());
        deep->AddComponent<Derived>();
        // Switching off this one object hides Deep as well, which stays active in itself.
        off->SetActive(false);
        on = &engine::GameObject::Create("On", &root->transform());
        leaf = &engine::GameObject::Create("Leaf", &on->transform());
        leafDerived = leaf->AddComponent<Derived>();
        leafOther = leaf->AddComponent<Other>();
    }

    // Set by SetUp and not owned here: the objects and components belong to the engine.
    engine::GameObject *root, *off, *deep, *on, *leaf;
    Base* rootBase;
    Derived *offDerived, *leafDerived;
    Other* leafOther;
};

TEST_F(LookupTest, InChildrenIsDepthFirstWithDerivedTypesAndSkipsInactiveUnlessAsked) {
    EXPECT_EQ(root->GetComponentInChildren<Base>(), rootBase);
    // Off comes before On in the tree, so only its being inactive lets the search reach the leaf.
    // With true, Off's component wins.
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), leafDerived);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(true), offDerived);
    EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 2u);
    // Adds the Derived components of Off and Deep to the two found above.
    EXPECT_EQ(root->GetComponentsInChildren<Base>(true).size(), 4u);
    // The object on which the search begins is subject to the same rule: Off is inactive, so its
    // own component is not returned.
    EXPECT_EQ(off->GetComponentInChildren<Derived>(), nullptr);
}

TEST_F(LookupTest, InParentWalksUpAndOnObjectFindsBaseTypes) {
    // The search begins at the object itself, so the leaf's own Derived is found before the root's
    // Base.
    EXPECT_EQ(leaf->GetComponentInParent<Base>(), leafDerived);
    EXPECT_EQ(on->GetComponentInParent<Base>(), rootBase);
    EXPECT_EQ(leaf->GetComponent<Other>(), leafOther);
    EXPECT_EQ(leafOther->GetComponent<Base>(), leafDerived);
    EXPECT_EQ(leaf->GetComponent<engine::Transform>(), &leaf->transform());
}

TEST_F(LookupTest, FindObjectsOfTypeCoversLoadedAndPersistentScenes) {
    auto& kept = engine::GameObject::Create("Kept");
    auto* keptOther = kept.AddComponent<Other>();
    kept.DontDestroyOnLoad();
    // The order matters here: the loaded scene's component comes before that of the persistent
    // object.
    EXPECT_EQ(engine::FindObjectsOfType<Other>(), (std::vector<Other*>{leafOther, keptOther}));
    EXPECT_EQ(engine::FindObjectsOfType<Derived>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<Derived>(true).size(), 3u);
    EXPECT_EQ(engine::GameObject::Find("Kept"), &kept);
}

}  // namespace
}  // namespace qx::testing
