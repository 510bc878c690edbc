/*
 * Checks the SceneObjectExtensions helpers that find, add, load, create and name objects in a
 * scene, and those that tell missing, inactive and destroyed ones apart. Two small component types
 * stand for the two kinds the engine knows: one that may occur several times on an object and one
 * that may not. The tests work on live engine objects, so the outcome of a destruction is read
 * after a frame has run.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/extends/SceneObjectExtensions.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "tests/support/EngineHarness.h"

namespace Dravo::Utilities::Extends {
namespace {

class SceneObjectExtensionsTest : public qx::testing::EngineTest {};

class Part : public engine::Component {};
class Exclusive : public engine::Component {
public:
    static constexpr bool DisallowMultiple = true;
};

TEST_F(SceneObjectExtensionsTest, AddDisallowMultipleComponentAddsOnlyTheFirstTime) {
    engine::GameObject& object = engine::GameObject::Create("holder");
    EXPECT_FALSE(SceneObjectExtensions::HasComponent<Part>(object).first);

    // Part sets no limit of its own, so the single instance after two calls comes from the helper
    // looking for an existing component before it adds one.
    Part* first = SceneObjectExtensions::AddDisallowMultipleComponent<Part>(object);
    Part* second = SceneObjectExtensions::AddDisallowMultipleComponent<Part>(object);
    EXPECT_EQ(first, second);
    EXPECT_EQ(object.GetComponents<Part>().size(), 1U);
    EXPECT_EQ(SceneObjectExtensions::HasComponent<Part>(object), std::make_pair(true, first));

    Exclusive* exclusive = SceneObjectExtensions::AddDisallowMultipleComponent<Exclusive>(object);
    EXPECT_EQ(SceneObjectExtensions::AddDisallowMultipleComponent<Exclusive>(object), exclusive);
    EXPECT_TRUE(LogTexts(engine::LogType::Error).empty());  // found, never refused
}

TEST_F(SceneObjectExtensionsTest, RemoveCloneNameDropsEverySuffix) {
    // The text is removed in one pass that does not look again at what it joins: taking the inner
    // part out of "A(Cl(Clone)one)" leaves "A(Clone)". Spaces around a removed part stay, and a
    // name made only of the suffix becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Dialog(Clone)", "Dialog"}, {"A(Clone)(Clone)", "A"},        {"Plain", "Plain"}, {"(Clone)", ""},
        {"A (Clone) B", "A  B"},     {"A(Cl(Clone)one)", "A(Clone)"},
    };
    for (const auto& [name, expected] : cases) {
        engine::GameObject& object = engine::GameObject::Create(name);
        EXPECT_EQ(SceneObjectExtensions::RemoveCloneName(object), expected) << name;
        EXPECT_EQ(object.name(), expected) << name;
    }
}

TEST_F(SceneObjectExtensionsTest, ResourceLoadInstantiatesTheTemplateWithItsComponent) {
    // The builder gives the template one Part, so a count of one on the loaded copy shows that the
    // existing component was returned and no second one added.
    RegisterTemplate("UI/Window/Panel", [](engine::GameObject& root) { root.AddComponent<Part>(); });
    engine::GameObject& anchor = engine::GameObject::Create("anchor");

    Part* loaded = SceneObjectExtensions::ResourceLoad<Part>(anchor, "UI/Window/Panel");
    ASSERT_NE(loaded, nullptr);
    // The copy is named after the last part of the path, with the engine's clone suffix still on
    // it.
    EXPECT_EQ(loaded->gameObject().name(), "Panel(Clone)");
    EXPECT_EQ(loaded->gameObject().GetComponents<Part>().size(), 1U);
    // The object the call is made on does not become the parent; the copy stands at the root.
    EXPECT_EQ(loaded->transform().parent(), nullptr);

    Exclusive* added = SceneObjectExtensions::ResourceLoad<Exclusive>(anchor, "UI/Window/Panel");
    ASSERT_NE(added, nullptr);  // the template has none: added to the copy

    // Caught by hand because the message is compared as well: it must begin with the path that was
    // asked for. FAIL ends the test if nothing is thrown.
    try {
        SceneObjectExtensions::ResourceLoad<Part>(anchor, "UI/Missing");
        FAIL();
    } catch (const lang::ArgumentNullException& e) {
        EXPECT_EQ(std::string(e.what()), "UI/Missingに該当するプレファブがありませんでした");
    }
}

TEST_F(SceneObjectExtensionsTest, CreateComponentAndCreateChildPlaceTheNewObject) {
    engine::GameObject& parent = engine::GameObject::Create("parent");
    parent.transform().SetLocalPosition({10, 0, 0});

    // Without a name and a parent the defaults apply: a fixed name and a place at the root, not
    // under the object passed first.
    Part* loose = SceneObjectExtensions::CreateComponent<Part>(parent);
    EXPECT_EQ(loose->gameObject().name(), "CreateComponent");
    EXPECT_EQ(loose->transform().parent(), nullptr);
    Part* placed = SceneObjectExtensions::CreateComponent<Part>(parent, "Placed", &parent.transform());
    EXPECT_EQ(placed->transform().parent(), &parent.transform());

    // With the parent moved and scaled, local and world values differ. The child's neutral local
    // values put it at world (10, 0, 0) with a world scale of 2.
    parent.transform().SetLocalScale({2, 2, 2});
    engine::GameObject& child = SceneObjectExtensions::CreateChild(parent);
    EXPECT_EQ(child.name(), "createChild");
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    EXPECT_EQ(child.transform().localPosition(), engine::Vector3::zero());
    EXPECT_EQ(child.transform().localScale(), engine::Vector3::one());
    EXPECT_EQ(child.transform().localRotation(), engine::Quaternion::identity());

    engine::GameObject& named = SceneObjectExtensions::CreateChild(parent, "Named", {1, 2, 3});
    // The position is taken as local: under this parent it lies at world (12, 4, 6).
    EXPECT_EQ(named.transform().localPosition(), (engine::Vector3{1, 2, 3}));
}

TEST_F(SceneObjectExtensionsTest, MissingInactiveAndDestroyedObjectsAreToldApart) {
    engine::GameObject& parent = engine::GameObject::Create("parent");
    engine::GameObject& child = engine::GameObject::Create("child", &parent.transform());
    const engine::Handle<engine::GameObject> missing;

    EXPECT_TRUE(SceneObjectExtensions::IsNullOrInactive(missing));
    EXPECT_TRUE(SceneObjectExtensions::IsDestroyed(missing));
    EXPECT_FALSE(SceneObjectExtensions::IsNullOrInactive(child));

    // Only the parent is switched off, so the child counts as inactive through its ancestor,
    // though it still exists.
    parent.SetActive(false);
    EXPECT_TRUE(SceneObjectExtensions::IsNullOrInactive(child));
    EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(child));

    // Taken before the destruction, because the handle can still be asked about the child once the
    // object is gone, which a plain reference could not. Destroying the parent takes the child
    // with it.
    const engine::Handle<engine::GameObject> handle(child);
    engine::Destroy(&parent);
    EXPECT_FALSE(SceneObjectExtensions::IsDestroyed(handle));  // until the frame ends
    RunFrames(1);
    EXPECT_TRUE(SceneObjectExtensions::IsDestroyed(handle));
    EXPECT_TRUE(SceneObjectExtensions::IsNullOrInactive(handle));
}

}  // namespace
}  // namespace Dravo::Utilities::Extends
