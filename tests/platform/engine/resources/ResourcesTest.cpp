/*
 * Checks how templates registered under slash-separated paths are found, listed by folder and
 * turned into live objects, and how texts, sprite atlases and typed data are looked up by path.
 * Template builders and the Recorder components they attach write to one journal in the fixture,
 * so the order of its entries shows where building ends and waking begins. Tests register first,
 * then load, then instantiate, since a path with nothing behind it yields null.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "tests/platform/engine/objects/Recorder.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

using ::testing::ElementsAre;

class ResourcesTest : public EngineTest {
protected:
    engine::Resources& Res() { return GetEngine().Resources(); }
    std::vector<std::string> journal;
};

TEST_F(ResourcesTest, InstanceIsNamedCloneAndWakesOnlyOnceBuiltAndPlaced) {
    RegisterTemplate("UI/Window/DialogWindow", [this](engine::GameObject& root) {
        // This is a local position, so where an instance ends up depends on its parent; lines
        // further down rely on these numbers.
        root.transform().SetLocalPosition({1, 2, 3});
        root.AddComponent<Recorder>(journal, "root");
        auto& body = engine::GameObject::Create("Body", &root.transform());
        body.AddComponent<Recorder>(journal, "body");
        journal.push_back(root.activeInHierarchy() ? "awake while building" : "asleep while building");
    });
    auto& parent = engine::GameObject::Create("Canvas");
    parent.transform().SetLocalPosition({10, 0, 0});
    const engine::Template* t = Res().Load("UI/Window/DialogWindow");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "DialogWindow");

    auto& local = engine::Instantiate(*t, &parent.transform());
    EXPECT_EQ(local.name(), "DialogWindow(Clone)");
    EXPECT_EQ(local.transform().parent(), &parent.transform());
    // The parent's x of 10 plus the local x of 1 gives 11, while y and z stay 2 and 3 because the
    // parent adds 0.
    EXPECT_EQ(local.transform().position(), (engine::Vector3{11, 2, 3}));
    // Waking goes down the tree one object at a time: the root gets both Awake and OnEnable before
    // the body gets either.
    EXPECT_THAT(journal, ElementsAre("asleep while building", "root:Awake", "root:OnEnable", "body:Awake",
                                     "body:OnEnable"));

    // With true as the third argument the template's position is kept as the world position, so
    // the parent's offset of 10 does not show.
    auto& world = engine::Instantiate(*t, &parent.transform(), true);
    EXPECT_EQ(world.transform().position(), (engine::Vector3{1, 2, 3}));

    auto& loose = engine::Instantiate(*t);
    EXPECT_EQ(loose.transform().parent(), nullptr);
    EXPECT_EQ(loose.scene(), GetEngine().Scenes().GetActiveScene());
}

TEST_F(ResourcesTest, TemplateBuiltInactiveStaysAsleep) {
    RegisterTemplate("Hook/Off", [this](engine::GameObject& root) {
        root.AddComponent<Recorder>(journal, "off");
        // The builder switches its own root off, so the end of the build must not wake it, not
        // even for Awake.
        root.SetActive(false);
    });
    auto& instance = engine::Instantiate(*Res().Load("Hook/Off"));
    EXPECT_FALSE(instance.activeSelf());
    EXPECT_TRUE(journal.empty());
}

TEST_F(ResourcesTest, LoadAllGivesTheFolderInRegistrationOrder) {
    // Zeta comes before Alpha so that a sorted result would fail, and the last path shares the
    // folder's text without lying in the folder.
    for (const char* path : {"Hook/SceneFlow/Zeta", "Hook/Sound/Mixer", "Hook/SceneFlow/Alpha",
                             "Hook/SceneFlow/Sub/Deep", "Hook/SceneFlowOther"})
        RegisterTemplate(path, {});
    std::vector<std::string> names;
    for (const engine::Template* t : Res().LoadAll("Hook/SceneFlow")) names.push_back(t->path());
    EXPECT_THAT(names, ElementsAre("Hook/SceneFlow/Zeta", "Hook/SceneFlow/Alpha", "Hook/SceneFlow/Sub/Deep"));
    EXPECT_TRUE(Res().LoadAll("Hook/Nothing").empty());
}

TEST_F(ResourcesTest, MissingResourcesGiveNullAndAWarningNamingThePath) {
    EXPECT_EQ(Res().Load("UI/Window/Missing"), nullptr);
    EXPECT_EQ(Res().LoadText("Texts/Terms/none"), nullptr);
    EXPECT_EQ(Res().LoadSpriteAtlas("Sprites/None"), nullptr);
    EXPECT_EQ(Res().LoadData<int>("Data/None"), nullptr);
    const auto warnings = LogTexts(engine::LogType::Warning);
    // One warning per failed lookup; the count is asserted first because the next line indexes
    // into the list.
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("UI/Window/Missing"));
    EXPECT_THROW(RegisterTemplate("Dup", {}); RegisterTemplate("Dup", {}), lang::ArgumentException);
}

TEST_F(ResourcesTest, TextsAtlasesAndDataByPath) {
    Res().RegisterText("Texts/Terms/terms", "Terms of use");
    // The repeated name counts as a sprite of its own, giving 3, while a lookup by that name finds
    // the first one.
    Res().RegisterSpriteAtlas("Sprites/Items", {"item_001", "item_002", "item_001"});
    Res().RegisterData("Data/Limit", lang::Object::Make(42));

    EXPECT_EQ(Res().LoadText("Texts/Terms/terms")->text, "Terms of use");
    EXPECT_EQ(Res().LoadText("Texts/Terms/terms")->name, "terms");
    const engine::SpriteAtlas* atlas = Res().LoadSpriteAtlas("Sprites/Items");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 3);
    EXPECT_EQ(atlas->GetSprite("item_001"), atlas->GetSprites()[0]);
    EXPECT_EQ(atlas->GetSprite("item_003"), nullptr);
    EXPECT_EQ(*Res().LoadData<int>("Data/Limit"), 42);
    // The value was stored as an int, so asking for another type gives null and no conversion.
    EXPECT_EQ(Res().LoadData<std::string>("Data/Limit"), nullptr);
}

}  // namespace
}  // namespace qx::testing
