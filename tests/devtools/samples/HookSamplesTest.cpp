/*
 * Checks records that are kept in PlayerPrefs as JSON, and the rows a hook adds to the debug
 * console. The database tests change a record through its observable methods, then look at the
 * data in memory, the stored text, or a second start of the engine that reads it back. The console
 * tests boot a debug build with the scene flow and the console installed, and find rows by the
 * names of their objects. In both groups, hook templates have to be registered before the code
 * that loads them runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/console/DebugConsole.h"
#include "devtools/samples/hook/DebugConsoleDefaultItem.h"
#include "devtools/samples/hook/StageDataHook.h"
#include "devtools/samples/hook/UserDatabase.h"
#include "framework/core/container/Container.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/scenes/SceneManager.h"
#include "tests/devtools/ConsoleHooks.h"
#include "tests/support/EngineHarness.h"

namespace Tutorial::Step3_Hook::Hook {
namespace {

using engine::PlayerPrefs;

// Boots a scene and runs two frames, but leaves the database untouched, so a test can still
// register templates before first asking for it.
class UserDatabaseTest : public qx::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(GetEngine().Boot(RegisterScene("Sample")));
        RunFrames(2);
    }
    // Saves complete inside the call: the store is written at once.
    static void Wait(const rx::Observable<rx::Unit>& save) {
        // The callback writes to this local by reference and the subscription is detached, so the
        // helper fits only saves that finish before it returns.
        bool done = false;
        save.Subscribe([&done](rx::Unit) { done = true; }).Detach();
        EXPECT_TRUE(done);
    }
    // Looks the instance up on every call instead of caching it, because a restart replaces it.
    static UserDatabase& Database() {
        UserDatabase* database = UserDatabase::Instance();
        EXPECT_NE(database, nullptr);
        return *database;
    }
};

TEST_F(UserDatabaseTest, AFirstStartHasOneOrbAndNoScores) {
    UserDatabase& database = Database();
    EXPECT_EQ(database.UserRecord->Data.Orb, 1);
    EXPECT_TRUE(database.UserRecord->Data.CanUseOrb());
    EXPECT_TRUE(database.StageRecord->Data.ScoreDatas.empty());
    // No stage has been chosen and no score stored, so the lookup answers with nothing instead of
    // a zero score.
    EXPECT_FALSE(database.StageRecord->Data.LastSelectedStageScoreData().has_value());
    EXPECT_FALSE(database.Stage.has_value()) << "no hook template, no stage table";
}

TEST_F(UserDatabaseTest, BestScoresAreKeptOrderedByPathAndSavedEveryTime) {
    StageRecord& record = *Database().StageRecord;
    // The paths go in as "b" and then "a", so the sorted result below cannot come from insertion
    // order.
    Wait(record.UpdateStageScoreAsObservable("b", 10));
    Wait(record.UpdateStageScoreAsObservable("a", 7));
    // A lower score changes nothing but is still saved.
    PlayerPrefs::DeleteKey(StageRecord::SaveKey);
    // The key was deleted just before, so its return proves that this call wrote the record,
    // although 4 does not beat the stored 10.
    Wait(record.UpdateStageScoreAsObservable("b", 4));
    ASSERT_TRUE(PlayerPrefs::HasKey(StageRecord::SaveKey));
    // A higher one replaces it.
    Wait(record.UpdateStageScoreAsObservable("a", 9));
    EXPECT_THAT(record.Data.ScoreDatas, ::testing::ElementsAre(ScoreData{"a", 9}, ScoreData{"b", 10}));
    // Compares the exact stored text, so renaming or reordering a field fails here; players'
    // existing saves depend on that format. A stage that was never chosen is still written, with
    // empty fields.
    EXPECT_EQ(PlayerPrefs::GetString(StageRecord::SaveKey),
              R"({"LastSelectedStage":{"_id":"","_text":"","_cutCount":0,"_iconPath":"","_stagePath":"","_isEnable":false},)"
              R"("ScoreDatas":[{"StagePath":"a","Score":9},{"StagePath":"b","Score":10}]})");
}

TEST_F(UserDatabaseTest, RecordsComeBackOnTheNextStart) {
    const Stage chosen{"s1", "Stage 1", 3, "icon", "Stages/One", true};
    Wait(Database().StageRecord->UpdateSelectedStageAsObservable(chosen));
    Wait(Database().StageRecord->UpdateStageScoreAsObservable("Stages/One", 120));
    int after = 0;
    // The argument is an amount to add, not a new total: the first start has 1 orb, and 1 + 2
    // gives the 3 that the callback receives and the next start reads back.
    Database().UserRecord->OrbUpdateAsObservable(2).Subscribe([&after](int orb) { after = orb; }).Detach();
    EXPECT_EQ(after, 3);

    // Drops the running engine but keeps the stored preferences, so what follows must have been
    // loaded. References taken earlier must not be used after this.
    Restart();
    ASSERT_TRUE(GetEngine().Boot(RegisterScene("Sample")));
    RunFrames(2);
    UserDatabase& reopened = Database();
    EXPECT_EQ(reopened.UserRecord->Data.Orb, 3);
    EXPECT_EQ(reopened.StageRecord->Data.LastSelectedStage, chosen);
    // The score is found by the chosen stage's path, "Stages/One", which is the key the score was
    // saved under.
    ASSERT_TRUE(reopened.StageRecord->Data.LastSelectedStageScoreData().has_value());
    EXPECT_EQ(reopened.StageRecord->Data.LastSelectedStageScoreData()->Score, 120);
}

TEST_F(UserDatabaseTest, AStoredTextThatIsNotJsonKeepsTheDefaults) {
    ShutDown();
    Restart();
    // Planted after the old session has ended and before the new one boots, so the record meets
    // the broken text on its first load. The failure is logged as an error and the orb count falls
    // back to 1.
    PlayerPrefs::SetString(UserRecord::SaveKey, "{not json");
    ASSERT_TRUE(GetEngine().Boot(RegisterScene("Sample")));
    RunFrames(2);
    EXPECT_EQ(Database().UserRecord->Data.Orb, 1);
    EXPECT_FALSE(LogTexts(engine::LogType::Error).empty());
}

TEST_F(UserDatabaseTest, TheOrbStreamGivesEachChangeOnceAndNeverANegativeCount) {
    UserRecord& record = *Database().UserRecord;
    std::vector<int> seen;
    // Declared after the list it feeds, so it is destroyed first and the subscription ends before
    // the list does.
    rx::CompositeDisposable owner;
    owner.Add(record.OrbAsObservable().Subscribe([&seen](int orb) { seen.push_back(orb); }));
    // The repeated 1 and the repeated 2 are each reported once, and -1 is dropped, which leaves 1,
    // 3, 2. Time runs after each write because the data is a plain field that the stream can only
    // notice by looking at it again.
    for (int orb : {1, 1, 3, -1, 2, 2}) {
        record.Data.Orb = orb;
        RunFor(0.05);
    }
    EXPECT_THAT(seen, ::testing::ElementsAre(1, 3, 2));
}

TEST_F(UserDatabaseTest, TheStageHookHandsTheManagerACopyOfItsTable) {
    auto table = std::make_shared<StageTableAsset>();
    table->World.push_back({"w1", "World 1", "icon", true, {Stage{"s1", "Stage 1", 2, "i", "Stages/One", true}}});
    // Must come before the first Database() call, which is when the stage table is picked up.
    GetEngine().Resources().RegisterTemplate("Hook/UserDatabase/StageData", [table](engine::GameObject& root) {
        root.AddComponent<StageDataHook>()->SetAssets(table, nullptr);
    });
    UserDatabase& database = Database();
    ASSERT_TRUE(database.Stage.has_value());
    // Empties the original after the database has read it. Had the table been shared, the stage
    // list would now be empty too.
    table->World.clear();
    ASSERT_EQ(database.Stage->World.size(), 1u);
    EXPECT_EQ(database.Stage->World[0].Stage[0].StagePath, "Stages/One");
}

// The default items on a console of the test's own templates, in a debug build.
class DefaultItemTest : public qx::testing::EngineTest {
protected:
    void Configure(engine::EngineOptions& options) override { options.DebugBuild = true; }
    // The scene flow has to be in place before the first scene loads, and the console after it.
    // Every known scene is registered, so that a scene button has somewhere to go, and the frames
    // afterwards let the console fill its rows.
    void SetUp() override {
        EngineTest::SetUp();
        GetEngine().AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                                   &Dravo::Procedure::Scene::SceneFlow::Initialize);
        GetEngine().AddInitializer(engine::InitializerPhase::AfterSceneLoad, &Dravo::Debugger::DebugConsole::Initialize);
        Dravo::Debugger::Testing::RegisterHooks(GetEngine().Resources());
        GetEngine().Resources().RegisterTemplate("Hook/DebugConsole/Default", [](engine::GameObject& root) {
            root.AddComponent<DebugConsoleDefaultItem>();
        });
        for (const std::string& path : SceneInfo::SceneNames()) RegisterSceneAt(path);
        ASSERT_TRUE(GetEngine().Boot(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Initialize)));
        RunFrames(3);
    }
    void RegisterSceneAt(const std::string& path) { GetEngine().Scenes().Register(path, [](engine::Scene) {}); }

    // Rows marked for destruction are left out, and a missing view or content gives an empty list.
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        auto* view = engine::FindObjectOfType<Dravo::Debugger::DebugConsoleView>(true);
        if (view != nullptr && view->Content() != nullptr)
            for (const auto& child : view->Content()->children())
                if (!child->isDestroyPending()) names.push_back(child->name());
        return names;
    }
};

TEST_F(DefaultItemTest, OneButtonPerSceneAndNoneForStages) {
    const std::vector<std::string> rows = RowNames();
    std::vector<std::string> scenes;
    for (const std::string& name : rows)
        if (name.starts_with("scene_")) scenes.push_back(name);
    ASSERT_EQ(scenes.size(), 43u);
    // A row's object name is its key, a colon, its text and then the kind of widget, so the tests
    // can find rows by key prefix.
    EXPECT_EQ(scenes.front(), "scene_Selvora_Scenes_Initialize:scene Selvora_Scenes_Initialize Button");
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& n) { return n.starts_with("stage_"); }), 0);
    EXPECT_THAT(rows, ::testing::Contains("fps: Text"));
}

TEST_F(DefaultItemTest, ASceneButtonMovesThere) {
    auto* view = engine::FindObjectOfType<Dravo::Debugger::DebugConsoleView>(true);
    engine::GameObject* home = nullptr;
    // The colon after the scene's name ends the key, so a scene whose longer name merely starts
    // the same way is not picked up.
    for (const auto& child : view->Content()->children())
        if (child->name().starts_with("scene_Selvora_Scenes_Home:")) home = child.get();
    ASSERT_NE(home, nullptr);
    home->GetComponent<ui::Button>()->onClick().Invoke();
    RunFor(1);
    EXPECT_EQ(GetEngine().Scenes().GetActiveScene().path(), SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Home));
}

TEST_F(DefaultItemTest, TheFrameRateIsWrittenEveryFrame) {
    auto* view = engine::FindObjectOfType<Dravo::Debugger::DebugConsoleView>(true);
    engine::GameObject* fps = nullptr;
    for (const auto& child : view->Content()->children())
        if (child->name() == "fps: Text") fps = child.get();
    ASSERT_NE(fps, nullptr);
    auto* label = fps->GetComponentInChildren<ui::Text>(true);
    ASSERT_NE(label, nullptr);
    // Each frame the label is written again, even with the same reading.
    int writes = 0;
    // Clearing the label before each frame means any text found afterwards was written during that
    // frame, so ten frames must give ten writes.
    for (int frame = 0; frame < 10; ++frame) {
        label->SetText("");
        RunFrames(1);
        if (!label->text().empty()) ++writes;
    }
    EXPECT_EQ(writes, 10);
    // The invariant form: a point, never a comma, whatever the device's culture.
    EXPECT_NEAR(std::stof(label->text()), 60.0f, 1e-3f);
    EXPECT_EQ(label->text().find(','), std::string::npos);
}

TEST_F(DefaultItemTest, TheRowsGoWithTheHook) {
    auto* hook = engine::FindObjectOfType<DebugConsoleDefaultItem>(true);
    ASSERT_NE(hook, nullptr);
    engine::Destroy(&hook->gameObject());
    // Destroy takes effect later, so frames have to pass before the hook is gone and its rows are
    // removed.
    RunFrames(2);
    EXPECT_TRUE(RowNames().empty());
}

}  // namespace
}  // namespace Tutorial::Step3_Hook::Hook
