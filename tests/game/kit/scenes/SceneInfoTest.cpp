/*
 * Checks a fixed catalogue of scenes in both directions, from value to path and from path back to
 * value, against a separate table of numbers and short names. The plain tests ask SceneInfo
 * directly; the fixture's tests register scenes with the engine, load them and compare what was
 * loaded with a catalogue value. The two directions fail differently: a text that names no scene
 * gives the value -1, while a value with no path throws.
 */
#include "game/kit/scenes/SceneInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "platform/engine/scenes/SceneManager.h"
#include "platform/lang/Exceptions.h"
#include "tests/support/EngineHarness.h"

namespace {

using Scene = SceneInfo::SceneEnum;

// One expected entry. The full path and the enum name are both built from ShortName, so a row such
// as "_Empty" gives "Selvora_Scenes__Empty" with two underscores.
struct Row {
    int Value;
    const char* ShortName;
};

// The table as the scene content stores it: these numbers never change.
constexpr Row Catalogue[] = {
        {0, "Initialize"},
        {1, "_Empty"},
        {2, "Title"},
        {3, "Home"},
        {4, "Profile"},
        {5, "Notice"},
        {6, "Present"},
        {7, "Mission"},
        {8, "AR"},
        {9, "Shop"},
        {10, "DressUp"},
        {11, "Akiba"},
        {12, "Gacha"},
        {13, "Menu"},
        {14, "Atelier"},
        {15, "CosBase"},
        {16, "CosPlayerList"},
        {17, "PuzzleStaffSelect"},
        {18, "Puzzle"},
        {19, "PuzzleResult"},
        {20, "TapGame"},
        {21, "Work"},
        {22, "Staff"},
        {23, "ShopPresent"},
        {24, "ShopStaff"},
        {25, "StaffDetail"},
        {26, "ShopDress"},
        {27, "ShopCredit"},
        {28, "ShopItem"},
        {29, "Item"},
        {30, "Scenario"},
        {31, "Message"},
        {32, "Character"},
        {33, "CharacterView"},
        {34, "TutorialName"},
        {35, "TutorialCharaSelect"},
        {36, "PlayStory"},
        {37, "GachaProduction"},
        {38, "GachaResult"},
        {39, "Tutorial"},
        {40, "Exchange"},
        {41, "ExchangeItem"},
        {42, "GachaList"},
};

TEST(SceneInfoTest, EveryValueHasItsPathAndNameAndComesBackFromIt) {
    // A scene added without a row here, or a row without a scene, stops the build instead of going
    // untested.
    static_assert(std::size(Catalogue) == SceneInfo::SceneCount);
    std::set<std::string> paths;
    for (const Row& row : Catalogue) {
        const auto value = static_cast<Scene>(row.Value);
        const std::string path = "Assets/Selvora/Scenes/" + std::string(row.ShortName) + ".scene";
        EXPECT_EQ(SceneInfo::SceneName(value), path);
        // Compares addresses, not texts: SceneName must hand back the very element of SceneNames
        // at the value's index, so the order of that list has to follow the numbers.
        EXPECT_EQ(&SceneInfo::SceneName(value), &SceneInfo::SceneNames()[static_cast<std::size_t>(row.Value)]);
        EXPECT_EQ(SceneInfo::ToScene(path), value) << path;
        EXPECT_EQ(Dravo::EnumName(value), "Selvora_Scenes_" + std::string(row.ShortName));
        paths.insert(path);
    }
    // The set drops duplicates, so a full count shows that no two scenes share a path.
    EXPECT_EQ(paths.size(), SceneInfo::SceneCount);
    // Ties the ".scene" literal used above to the engine's own extension.
    EXPECT_EQ(SceneInfo::SceneName(Scene::Selvora_Scenes_GachaList),
              "Assets/Selvora/Scenes/GachaList" + std::string(engine::SceneManager::Extension));
    EXPECT_EQ(Dravo::EnumName(Scene::Selvora_Scenes__Empty), "Selvora_Scenes__Empty");
    EXPECT_EQ(static_cast<int>(Scene::Selvora_Scenes_Scenario), 30);
}

TEST(SceneInfoTest, OnlyTheExactPathNamesAScene) {
    // The answer ToScene gives for a text it does not know; it lies outside the catalogue.
    const Scene none = static_cast<Scene>(-1);
    const std::optional<std::string_view> refused[] = {
        "Assets/Selvora/Scenes/home.scene",   // letter case
        "ASSETS/SELVORA/SCENES/HOME.SCENE",
        "Assets/Selvora/Scenes/Home",          // no extension
        "Home",
        "Home.scene",
        "Assets/Selvora/Scenes/Home.scene ",
        "/Assets/Selvora/Scenes/Home.scene",
        "Assets/Selvora/Scenes/",
        "",
        std::nullopt,                           // missing
    };
    for (const auto& text : refused) EXPECT_EQ(SceneInfo::ToScene(text), none) << text.value_or("(missing)");
    // The same path in its exact form is accepted, so the refusals above come from the small
    // differences alone.
    EXPECT_EQ(SceneInfo::ToScene("Assets/Selvora/Scenes/Home.scene"), Scene::Selvora_Scenes_Home);
}

TEST(SceneInfoTest, AValueOutsideTheCatalogueHasNoPath) {
    // 43 is the first number after the last row, 42. -1 is what a failed ToScene returns, so its
    // result must be checked before it is passed to SceneName.
    for (int value : {43, -1, 1000}) {
        EXPECT_THROW(SceneInfo::SceneName(static_cast<Scene>(value)), lang::IndexOutOfRangeException) << value;
    }
}

TEST(SceneInfoTest, TheStageHalfIsEmpty) {
    EXPECT_TRUE(SceneInfo::StageNames().empty());
    // Even a valid scene path is refused here, because the stage half has no names to match it
    // with.
    EXPECT_EQ(SceneInfo::ToStageScene(SceneInfo::SceneName(Scene::Selvora_Scenes_Home)), static_cast<SceneInfo::StageEnum>(-1));
    EXPECT_EQ(SceneInfo::ToStageScene(std::nullopt), static_cast<SceneInfo::StageEnum>(-1));
    EXPECT_THROW(SceneInfo::StageName(static_cast<SceneInfo::StageEnum>(0)), lang::IndexOutOfRangeException);
    EXPECT_EQ(Dravo::EnumName(static_cast<SceneInfo::StageEnum>(0)), "0");
}

class SceneInfoSceneTest : public qx::testing::EngineTest {};

TEST_F(SceneInfoSceneTest, ALoadedSceneIsTheValueOfItsPath) {
    const std::string home = SceneInfo::SceneName(Scene::Selvora_Scenes_Home);
    // The path has to be registered before LoadScene can find it; the empty builder is enough,
    // since only the path is compared.
    GetEngine().Scenes().Register(home, [](engine::Scene) {});
    const engine::Scene loaded = LoadScene(home);
    EXPECT_TRUE(SceneInfo::IsEqualScene(Scene::Selvora_Scenes_Home, loaded));
    EXPECT_FALSE(SceneInfo::IsEqualScene(Scene::Selvora_Scenes_Initialize, loaded));
    EXPECT_FALSE(SceneInfo::IsEqualScene(Scene::Selvora_Scenes_Home, engine::Scene()));  // empty path
    const engine::Scene other = LoadScene(RegisterScene("Home"));  // the same short name elsewhere
    EXPECT_FALSE(SceneInfo::IsEqualScene(Scene::Selvora_Scenes_Home, other));
}

TEST_F(SceneInfoSceneTest, TheEmptySceneLoadsAloneInPlaceOfEveryLoadedScene) {
    const std::string empty = SceneInfo::SceneName(Scene::Selvora_Scenes__Empty);
    GetEngine().Scenes().Register(empty, [](engine::Scene) {});
    LoadScene(RegisterScene("First"));
    LoadScene(RegisterScene("Second"), engine::LoadSceneMode::Additive);
    ASSERT_EQ(GetEngine().Scenes().sceneCount(), 2);
    const auto operation = SceneInfo::LoadEmptyScene();
    ASSERT_NE(operation, nullptr);
    // The operation is handed out before the load is checked; one frame is what it gets to finish.
    RunFrames(1);
    EXPECT_TRUE(operation->isDone());
    ASSERT_EQ(GetEngine().Scenes().sceneCount(), 1);
    EXPECT_TRUE(SceneInfo::IsEqualScene(Scene::Selvora_Scenes__Empty, GetEngine().Scenes().GetActiveScene()));
}

}  // namespace
