/*
 * Enters the tutorial scene through the real scene flow and checks how it acts on the player's
 * account, tutorial flag, scenario step and held items. SetUp boots the flow and a scenario
 * engine; a test then stores its player, navigates to the scene and runs frames. The scene answers
 * in one of three ways: it starts a scenario label, sets the club's parameters and moves to the
 * scenario scene, or goes home. The results are read from the engine's record and parameters and
 * from the list of arrivals. The player has to be stored before the navigation, since the scene
 * acts on that state shortly after arriving.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/shared/PrefKey.h"
#include "game/kit/scenes/SceneInfo.h"
#include "game/shell/tutorial/TutorialScene.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/data/ChapterData.h"
#include "platform/ui/graphics/Image.h"
#include "tests/game/kit/ShellTest.h"

namespace Selvora::Scripts::Scene {
namespace {

using S = SceneInfo::SceneEnum;
using Service = Dravo::Procedure::Scene::INavigationService;
using Prefs = engine::PlayerPrefs;
namespace Users = VxModule::Database::Users;

// Shared by the chapter's parameter table and the expected values of the club step, so the two
// cannot drift apart.
constexpr int MaxActionCount = 5;

// Every label the tutorial scene may start, each ending at once, and the club's parameters.
std::string Chapter() {
    // The chapter is tab-separated text. A row starting with an asterisk opens a label, and the
    // EndScenario after it ends that label at once, so a started label leaves its jump in the
    // record and nothing else keeps playing.
    std::string text = "#Chapter\tTutorial\n#Sheet\tMain\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\n";
    for (const char* label :
         {"Tutorial_Prologue", "Tutorial_GoPatrol", "Tutorial_PatrolComplete", "Tutorial_TapMission",
          "Tutorial_NextWork", "Tutorial_NextWorkDispatch", "Tutorial_ItemWork", "Tutorial_CompleteWork",
          "Tutorial_WorkMission", "Tutorial_NextCosBase", "Tutorial_NextCosBaseMission", "Tutorial_NextPuzzle",
          "Tutorial_NextPuzzleMission", "Tutorial_NextLevelUp", "Tutorial_NextLevelUpMission", "Tutorial_NextAvatar",
          "Tutorial_NextHome", "Game"})
        text += std::string("*") + label + "\nEndScenario\n";
    // ActionCount starts at 3, which is neither 0 nor MaxActionCount, so either value expected by
    // the club step shows that the scene wrote it.
    text += "#Params\nLabel\tType\tValue\tCount\nMaxActionCount\tInt\t" + std::to_string(MaxActionCount) +
            "\nActionCount\tInt\t3\nScenarioStart\tBool\tfalse\n";
    return text;
}

// The tutorial scene on a booted scene flow, with a persistent engine booted from the chapter
// above and reached through the scenario manager.
class TutorialSceneTest : public Testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        SetMaster({{"Characters", {R"({"ID":1,"Name":"Aoi","Spell":"Aoi"})"}},
                   {"ScenarioLevels",
                    {R"({"ID":1,"Chapter":1,"Episode":1})", R"({"ID":2,"Chapter":1,"Episode":2})"}}});
        auto& engine = GetEngine();
        engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                              &Dravo::Procedure::Scene::SceneFlow::Initialize);
        engine.Scenes().Register(SceneInfo::SceneName(S::Selvora_Scenes_Tutorial), [](engine::Scene) {
            engine::GameObject::Create("TutorialScene").AddComponent<TutorialScene>();
        });
        // The real tutorial controller is registered first and skipped here. The other scenes
        // become empty ones, so that navigation can reach them without running their controllers.
        for (const std::string& path : SceneInfo::SceneNames())
            if (!engine.Scenes().IsRegistered(path)) engine.Scenes().Register(path, [](engine::Scene) {});
        ASSERT_TRUE(engine.Boot(SceneInfo::SceneName(S::Selvora_Scenes_Initialize)));
        engine::GameObject& engines = engine::GameObject::Create("Engines");
        // Navigation unloads the scene it leaves; without this the engine object would go with the
        // boot scene.
        engines.DontDestroyOnLoad();
        play = engines.AddComponent<scenario::PlayEngine>();
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(Chapter())));
        play->BootFromExportData(scenarios, "");
        // Gives the engine frames to finish booting, because the tutorial scene holds its label
        // back until then.
        RunFrames(3);
        // The tutorial scene finds the engine through the scenario manager, so the object made
        // above has to be handed over here.
        Dravo::Di::DiExtends::GetManager<Scenario::ScenarioManager>(nullptr).GetScenarioEngine().SetScenarioComponent(
            std::make_shared<Scenario::ScenarioComponent>(nullptr, &engines, nullptr, nullptr, nullptr));
        // Subscribed after the boot, so the boot scene is not in the list and the first arrival a
        // test sees is the tutorial.
        navigated = Navigation().Navigated().AsObservable().Subscribe([this](const Service::Argument& argument) {
            arrivals.push_back(argument->AfterScene()->FileName());
        });
        // Preferences may hold a user id from earlier; a player without an account is told by its
        // absence.
        Prefs::DeleteAll();
    }
    void TearDown() override {
        // The callback writes to a member of this fixture, so it is ended before the base takes
        // the engine down.
        navigated.Dispose();
        ShellTest::TearDown();
    }

    static Service& Navigation() {
        return Dravo::Di::DiExtends::GetManager<Dravo::Procedure::Scene::SceneFlow>(nullptr).NavigationService();
    }

    // A player with an account (or none), the tutorial flag, the selected character's step and
    // the held count of item 8 (none for no row) and the profile's name ("" for none).
    static void Player(bool account, std::int32_t flag, std::int32_t scenarioLevelId = 1,
                       std::optional<std::int32_t> visitItems = std::nullopt, const std::string& name = "Player") {
        // Without an account no id is written, so Player relies on the preferences SetUp has
        // cleared.
        if (account) Prefs::SetInt(Settings::PrefKey::UserId, 1);
        Profile profile;
        profile.Name = name;
        profile.TutorialFlg = flag;
        SetProfile(profile);
        User().SetUserCharacterData(Collection<Users::UserCharacterData>(
            {R"({"CharacterID":1,"ScenarioLevelID":)" + std::to_string(scenarioLevelId) + "}"}));
        // Item 7 is in the list whatever the case, with 9 held, so a scene that counted the wrong
        // item would fail the club step's cases. A count of 0 adds a row for item 8 with value 0,
        // while nullopt adds no row.
        std::vector<std::string> items{R"({"ItemID":7,"Value":9})"};
        if (visitItems) items.push_back(R"({"ItemID":8,"Value":)" + std::to_string(*visitItems) + "}");
        User().SetUserItemData(Collection<Users::UserItemData>(items));
    }

    // Player comes before this call. Frames last 1/60 s, so the default 60 cover a second, well
    // past the 0.1 s the scene waits before acting.
    void EnterTutorial(int frames = 60) {
        Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_Tutorial),
                                                      lang::Object::Make(std::string()),
                                                      Dravo::Procedure::Scene::NavigateOption::UnloadThis);
        RunFrames(frames);
    }

    std::vector<std::string> Jumps() const {
        std::vector<std::string> labels;
        // Reads the fixture's own engine; a test that hands the manager another engine has to read
        // that one's record itself.
        for (const auto& event : play->Record())
            if (event.What == scenario::PlayEvent::Kind::Jump) labels.push_back(event.Text);
        return labels;
    }

    // Not owned: the component belongs to the Engines object.
    scenario::PlayEngine* play = nullptr;
    // File names such as Tutorial, not full scene paths, in order of arrival.
    std::vector<std::string> arrivals;
    rx::Disposable navigated;
};

struct LabelCase {
    const char* Name;
    bool Account;
    std::int32_t Flag;
    std::int32_t ScenarioLevelId;
    const char* Label;
};

class TutorialLabel : public TutorialSceneTest, public ::testing::WithParamInterface<LabelCase> {};

// Each row: the label the scene starts in the tutorial scene, which stays the scene.
TEST_P(TutorialLabel, StartsTheLabelOfTheTutorialFlag) {
    const LabelCase& c = GetParam();
    Player(c.Account, c.Flag, c.ScenarioLevelId, 0);
    EnterTutorial();
    // Comparing the whole list also rules out a second label or a repeated start.
    EXPECT_EQ(Jumps(), std::vector<std::string>{c.Label});
    EXPECT_EQ(arrivals, std::vector<std::string>{"Tutorial"});
}

// Without a user id the flag is ignored, even 99. Flags 8 and 9 share a label, and flag 11 gives
// the same label as 111 once the character is past the first step; on the first step it belongs to
// TutorialClubStep. The rest fall back to the prologue: 110 and 112 bracket 111, and -11 shows
// that the sign counts.
INSTANTIATE_TEST_SUITE_P(
    Flags, TutorialLabel,
    ::testing::Values(LabelCase{"NoUserIdWithFlag5", false, 5, 1, "Tutorial_Prologue"},
                      LabelCase{"NoUserIdWithFlag99", false, 99, 1, "Tutorial_Prologue"},
                      LabelCase{"Flag0", true, 0, 1, "Tutorial_Prologue"},
                      LabelCase{"Flag1", true, 1, 1, "Tutorial_GoPatrol"},
                      LabelCase{"Flag2", true, 2, 1, "Tutorial_PatrolComplete"},
                      LabelCase{"Flag3", true, 3, 1, "Tutorial_TapMission"},
                      LabelCase{"Flag4", true, 4, 1, "Tutorial_NextWork"},
                      LabelCase{"Flag5", true, 5, 1, "Tutorial_NextWorkDispatch"},
                      LabelCase{"Flag6", true, 6, 1, "Tutorial_ItemWork"},
                      LabelCase{"Flag7", true, 7, 1, "Tutorial_CompleteWork"},
                      LabelCase{"Flag8", true, 8, 1, "Tutorial_WorkMission"},
                      LabelCase{"Flag9", true, 9, 1, "Tutorial_WorkMission"},
                      LabelCase{"Flag10", true, 10, 1, "Tutorial_NextCosBase"},
                      LabelCase{"Flag11PastTheFirstStep", true, 11, 2, "Tutorial_NextCosBaseMission"},
                      LabelCase{"Flag111", true, 111, 1, "Tutorial_NextCosBaseMission"},
                      LabelCase{"Flag12", true, 12, 1, "Tutorial_NextPuzzle"},
                      LabelCase{"Flag13", true, 13, 1, "Tutorial_NextPuzzleMission"},
                      LabelCase{"Flag14", true, 14, 1, "Tutorial_NextLevelUp"},
                      LabelCase{"Flag15", true, 15, 1, "Tutorial_NextLevelUpMission"},
                      LabelCase{"Flag16", true, 16, 1, "Tutorial_NextAvatar"},
                      LabelCase{"Flag17", true, 17, 1, "Tutorial_NextHome"},
                      LabelCase{"Flag18", true, 18, 1, "Tutorial_Prologue"},
                      LabelCase{"Flag98", true, 98, 1, "Tutorial_Prologue"},
                      LabelCase{"Flag110", true, 110, 1, "Tutorial_Prologue"},
                      LabelCase{"Flag112", true, 112, 1, "Tutorial_Prologue"},
                      LabelCase{"FlagNegative", true, -11, 1, "Tutorial_Prologue"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.Name); });

// The two names default to the same text, so a case spells them out just where the name shown to
// the scenario differs from the profile's.
struct GameCase {
    const char* Name;
    std::optional<std::int32_t> VisitItems;
    bool ScenarioStart;
    std::int32_t ActionCount;
    const char* ProfileName = "Player";
    const char* PlayerName = "Player";
};

class TutorialClubStep : public TutorialSceneTest, public ::testing::WithParamInterface<GameCase> {};

// Flag 11 on the first step: no label here; the club's parameters are set and the scenario scene
// comes next. No row of item 8 counts as none held.
TEST_P(TutorialClubStep, SetsTheClubParametersAndMovesToTheScenarioScene) {
    const GameCase& c = GetParam();
    Player(true, 11, 1, c.VisitItems, c.ProfileName);
    EnterTutorial();
    EXPECT_TRUE(Jumps().empty());
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Tutorial", "Scenario"}));
    auto& parameters = play->GetParam();
    EXPECT_EQ(parameters.GetParameterBoolean("ScenarioStart"), c.ScenarioStart);
    EXPECT_EQ(parameters.GetParameterInt("ActionCount"), c.ActionCount);
    // Chapter() declares no row for this name or for selected_character. The first follows the
    // profile, the second the master's character 1, Aoi.
    EXPECT_EQ(parameters.GetParameterString("player_name"), c.PlayerName);
    EXPECT_EQ(parameters.GetParameterString("selected_character"), "Aoi");
    EXPECT_FALSE(parameters.GetParameterBoolean("IsTutorialCompleted"));
}

// The limit lies between 2 and 3 held: 2 starts the scenario with all 5 actions, 3 leaves it off
// with 0 actions, and a missing row acts like a count below the limit. An empty profile name is
// replaced by a fixed one.
INSTANTIATE_TEST_SUITE_P(VisitItems, TutorialClubStep,
                         ::testing::Values(GameCase{"TwoHeld", 2, true, MaxActionCount},
                                           GameCase{"ThreeHeld", 3, false, 0},
                                           GameCase{"NoRow", std::nullopt, true, MaxActionCount},
                                           GameCase{"NoName", 2, true, MaxActionCount, "", "主人公"}),
                         [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.Name); });

TEST_F(TutorialSceneTest, AFinishedTutorialGoesHomeAfterATenthOfASecondWithoutTheEngine) {
    Player(true, 99);
    Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_Tutorial),
                                                  lang::Object::Make(std::string()),
                                                  Dravo::Procedure::Scene::NavigateOption::UnloadThis);
    // Steps one frame at a time and stops on the arrival, so the five frames below are counted
    // from it; the bound keeps a failed navigation from looping forever.
    for (int i = 0; i < 60 && arrivals.empty(); ++i) RunFrames(1);
    ASSERT_EQ(arrivals, std::vector<std::string>{"Tutorial"});
    RunFrames(5);  // 0.083 s: not yet
    EXPECT_EQ(arrivals, std::vector<std::string>{"Tutorial"});
    // The sixth frame reaches 0.1 s; the others leave time for the move home to finish.
    RunFrames(60);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Tutorial", "Home"}));
    EXPECT_TRUE(play->Record().empty()) << "the engine is not touched";
    EXPECT_TRUE(play->IsEndScenario());
}

struct DelayCase {
    const char* Name;
    std::int32_t Flag;
};

class TutorialStepDelay : public TutorialSceneTest, public ::testing::WithParamInterface<DelayCase> {};

// The step is acted on in the first frame 0.1 s after the arrival, not before and not later: the
// label starts there, or the move home begins there.
TEST_P(TutorialStepDelay, ActsATenthOfASecondAfterTheArrival) {
    Player(true, GetParam().Flag);
    const auto& clock = GetEngine().clock();
    // Negative means not seen yet, as the clock's time is never below zero.
    double arrivedAt = -1;
    double actedAt = -1;
    rx::Disposable arrived = Navigation().Navigated().AsObservable().Subscribe([&](const Service::Argument&) {
        if (arrivedAt < 0) arrivedAt = clock.Time;
    });
    // This also fires for the move into the tutorial scene itself. That one comes before the
    // arrival, so the check on arrivedAt drops it and the next departure, the move home, is what
    // counts.
    rx::Disposable leaving = Navigation().LoadBefore().AsObservable().Subscribe([&](const Service::Argument&) {
        if (arrivedAt >= 0 && actedAt < 0) actedAt = clock.Time;
    });
    Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_Tutorial),
                                                  lang::Object::Make(std::string()),
                                                  Dravo::Procedure::Scene::NavigateOption::UnloadThis);
    for (int i = 0; i < 120 && actedAt < 0; ++i) {
        RunFrames(1);
        // A label start raises no navigation event, so it is found by looking at the record after
        // each frame, while the clock still shows the frame it happened in.
        if (actedAt < 0 && !Jumps().empty()) actedAt = clock.Time;
    }
    // Both callbacks refer to locals of this body, so they are ended while those are still alive.
    arrived.Dispose();
    leaving.Dispose();
    // Rules out the -1 marks first, since the comparisons below mean nothing without both times.
    ASSERT_GE(arrivedAt, 0);
    ASSERT_GE(actedAt, 0);
    EXPECT_GE(actedAt, arrivedAt + 0.1 - 1e-9);
    // The window is one frame wide: for an arrival at 1.0 s and frames of 1/60 s, the step falls
    // from 1.1 s to just under 1.1167 s. The 1e-9 absorbs rounding in the summed frame times.
    EXPECT_LT(actedAt, arrivedAt + 0.1 + clock.DeltaTime + 1e-9);
}

// One flag for each way of acting: 1 is seen through the engine's record, 99 through the departure
// event.
INSTANTIATE_TEST_SUITE_P(Flags, TutorialStepDelay,
                         ::testing::Values(DelayCase{"LabelOfFlag1", 1}, DelayCase{"HomeOfFlag99", 99}),
                         [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.Name); });

TEST_F(TutorialSceneTest, TheLabelWaitsForTheEnginesBoot) {
    Player(true, 1);
    engine::GameObject& engines = engine::GameObject::Create("LateEngines");
    engines.DontDestroyOnLoad();
    auto* late = engines.AddComponent<scenario::PlayEngine>();
    // Replaces the booted engine of SetUp with one that has not booted, so the scene has something
    // to wait for.
    Dravo::Di::DiExtends::GetManager<Scenario::ScenarioManager>(nullptr).GetScenarioEngine().SetScenarioComponent(
        std::make_shared<Scenario::ScenarioComponent>(nullptr, &engines, nullptr, nullptr, nullptr));
    // Two seconds, far beyond the 0.1 s delay, so an empty record afterwards is due to the engine
    // and not to the timer.
    EnterTutorial(120);
    EXPECT_TRUE(late->Record().empty());
    auto scenarios = std::make_shared<scenario::ImportedScenarios>();
    scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(Chapter())));
    late->BootFromExportData(scenarios, "");
    RunFrames(3);
    ASSERT_FALSE(late->Record().empty());
    // The request outlived the wait: the first thing recorded after the boot is the label of flag
    // 1.
    EXPECT_EQ(late->Record().front().Text, "Tutorial_GoPatrol");
}

// The canvas object has no graphic of its own, so the two images below it account for the expected
// size of 2.
TEST_F(TutorialSceneTest, EachReadOfTheTouchTargetsIsANewListOfTheSameGraphics) {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    engine::GameObject::Create("A", &canvas.transform()).AddComponent<ui::Image>();
    engine::GameObject::Create("B", &canvas.transform()).AddComponent<ui::Image>();
    auto first = TutorialScene::RayCastTargetObjects();
    auto second = TutorialScene::RayCastTargetObjects();
    EXPECT_NE(&first, &second);
    ASSERT_EQ(first.size(), 2u);
    // Equal element by element, in the same order, though each call built its own list.
    EXPECT_EQ(first, second);
    first.clear();
    EXPECT_EQ(TutorialScene::RayCastTargetObjects().size(), 2u) << "a caller's list is its own";
}

}  // namespace
}  // namespace Selvora::Scripts::Scene
