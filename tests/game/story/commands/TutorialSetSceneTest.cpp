/*
 * Plays SetScene rows through a scenario engine and checks the scene change, the server posts and
 * the touch state that follow. SetUp boots a scene flow over two registered scenes and puts the
 * scenario engine on an object that outlives them; Play feeds it rows, and UntilLoaded steps
 * frames until the load-after subscription has filled loadTimes. The label Tutorial_Complete is
 * expected to post a login, then a download, and to hand the login answer on as the scene
 * argument. Other labels send nothing and turn the raycast targets off shortly after the load.
 * Scripted replies are queued before Play and used in call order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DB.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/response/LoginResponse.h"
#include "game/story/commands/ScenarioCommandTutorialSetScene.h"
#include "game/story/scenario/CustomCommandManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/scenario/PlayEngine.h"
#include "platform/scenario/data/ChapterData.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "tests/game/server/transport/TransportFixture.h"

namespace Selvora::Scripts::Scenario {
namespace {

using Dravo::Di::DiExtends;
using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::SceneFlow;
using Settings::PrefKey;
using Utility::NuvelaData;
using VxModule::Network::LoginResponse;

constexpr const char* StartScene = "Scenes/TutorialStart.scene";
constexpr const char* NextScene = "Scenes/TutorialNext.scene";

std::string SamplePlayer() {
    std::ifstream in(QX_SAMPLE_PLAYER_JSON, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only the status and the tutorial flag vary. Both are spliced in as raw text, so the status must
// need no JSON escaping. The token "login-token" differs from the stored "token-0", which shows
// whether the login was merged.
std::string LoginAnswer(const std::string& status, int flag) {
    return R"({"Result":{"Status":")" + status + R"(","Message":"m","Code":"200"},"User":{"ID":1,"Uid":"uid","Name":"P",)"
           R"("CharacterID":1,"UrageCharacterID":1,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,)"
           R"("TicketConsumptionTime":"","PuzzleNum":0,"PuzzleConsumptionTime":"","OnetimeToken":"login-token",)"
           R"("TutorialFlg":)" + std::to_string(flag) + R"(},"Distributions":[],"DistributionItems":[],"UserLoginBonus":[]})";
}

// Two screens with a canvas and two images each on a booted scene flow, the data manager and the
// scripted server, and a persistent scenario engine with the game's registrar. The player has
// stored identity 1 and is on tutorial flag 5.
class TutorialSetSceneTest : public qx::testing::TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        auto& engine = GetEngine();
        // The three initializers are for the phase before a scene load, so they are added before
        // Boot.
        engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &SceneFlow::Initialize);
        VxModule::Database::DatabaseComponentHook::RegisterTemplate(engine.Resources());
        engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, &VxModule::Database::DB::Initialize);
        engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                              &VxModule::Database::DatabaseComponentHook::Initialize);
        // Both scenes share one builder, so a freshly loaded scene has two touchable images
        // whichever path was taken. That is the baseline of 2 for Touchable().
        for (const char* path : {StartScene, NextScene})
            engine.Scenes().Register(path, [](engine::Scene) {
                engine::GameObject& canvas = engine::GameObject::Create("Canvas");
                canvas.AddComponent<ui::Canvas>();
                for (const char* name : {"Panel", "Button"})
                    engine::GameObject::Create(name, &canvas.transform()).AddComponent<ui::Image>();
            });
        ASSERT_TRUE(engine.Boot(StartScene));
        engine::PlayerPrefs::SetInt(PrefKey::UserId, 1);
        engine::PlayerPrefs::SetString(PrefKey::UserUid, "uid-tutorial");
        engine::PlayerPrefs::SetString(PrefKey::UserToken, "token-0");
        // Flag 5 differs from the 12 of the scripted login and the 99 of the sample download, so
        // the flag held at the end tells which answer was merged last.
        NuvelaData::UserDataManager().Set(VxModule::Database::Users::UserData(Dravo::Json::JsonNode::Parse(
            R"({"ID":1,"Uid":"uid","Name":"P","CharacterID":1,"UrageCharacterID":1,"DiaToll":0,"DiaFree":0,)"
            R"("Money":0,"CharaTicket":0,"PuzzleNum":0,"OnetimeToken":"token-0","TutorialFlg":5})")));
        engine::GameObject& engines = engine::GameObject::Create("Engines");
        // The command runs across a change that unloads StartScene. On an ordinary object the
        // engine would go with that scene and the waiting row could not finish.
        engines.DontDestroyOnLoad();
        play = engines.AddComponent<scenario::PlayEngine>();
        engines.AddComponent<CustomCommandManager>();
        Step(3);
        // The recorded times serve as a count for UntilLoaded and as the start of the 0.1 s delay.
        // The callback captures the fixture, so TearDown disposes the subscription first.
        loaded = Service().LoadAfter().AsObservable().Subscribe([this](const INavigationService::Argument&) {
            loadTimes.push_back(GetEngine().clock().Time);
        });
    }
    void TearDown() override {
        loaded.Dispose();
        TransportTest::TearDown();
    }

    static INavigationService& Service() { return DiExtends::GetManager<SceneFlow>(nullptr).NavigationService(); }

    // Puts the rows under the label Go, appends a text row and jumps to the label. The rows must
    // end with a newline, or the last one would run into the appended Text row. The frame after
    // the jump lets the first row start, so a test can check the wait as soon as this returns.
    void Play(const std::string& rows) {
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(
            "#Chapter\tTutorial\n#Sheet\tMain\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\n*Go\n" + rows +
            "Text\t\t\t\tafter\n")));
        play->BootFromExportData(scenarios, "");
        Step(1);
        play->JumpScenario("Go");
        Step(1);
    }
    // Frames until the load-after notice, at most 600.
    void UntilLoaded(std::size_t count = 1) {
        // The count is a total since SetUp, not a number of further loads: after two moves, the
        // next one is awaited with 3.
        for (int i = 0; i < 600 && loadTimes.size() < count; ++i) Step(1);
        ASSERT_GE(loadTimes.size(), count);
    }
    std::string ActiveScene() { return GetEngine().Scenes().GetActiveScene().path(); }
    // Searches the whole engine rather than one canvas, adding each flag as 0 or 1, so graphics of
    // a scene that stayed loaded would be counted too.
    static int Touchable() {
        int count = 0;
        for (ui::Graphic* graphic : engine::FindObjectsOfType<ui::Graphic>()) count += graphic->raycastTarget();
        return count;
    }
    int PostsTo(const std::string& path) {
        int count = 0;
        for (const auto& post : Client().Posts()) count += post.Request.Url.ends_with(path);
        return count;
    }

    scenario::PlayEngine* play = nullptr;
    std::vector<double> loadTimes;
    rx::Disposable loaded;
};

TEST_F(TutorialSetSceneTest, TheCompletionHandsTheLoginAnswerOnWithFreshRecordsAndATouchableScreen) {
    auto& user = NuvelaData::UserDataManager();
    std::vector<const void*> before;
// Runs once per entry of QX_USER_COLLECTIONS and notes the address of the object held before the
// command, for entries with a positive Place. QX_FRESH below relies on the same order.
#define QX_KEEP(Property, Type, List, Place) if (Place > 0) before.push_back(user.Property().get());
    QX_USER_COLLECTIONS(QX_KEEP)
#undef QX_KEEP
    Client().Enqueue(http::ScriptedReply::Answer(LoginAnswer("Success", 12)));
    Client().Enqueue(http::ScriptedReply::Answer(SamplePlayer()));
    Play(std::string("SetScene\tTutorial_Complete\t") + NextScene + "\n");
    UntilLoaded();
    Step(20);

    EXPECT_EQ(ActiveScene(), NextScene);
    ASSERT_EQ(Client().Posts().size(), 2u);
    EXPECT_TRUE(Client().Posts()[0].Request.Url.ends_with("api/users/login"));
    for (const auto& [key, value] : Client().Posts()[0].Request.Form) EXPECT_NE(key, "fcm_token");
    EXPECT_TRUE(Client().Posts()[1].Request.Url.ends_with("api/users/download"));
    const auto* argument = Service().LatestArgumentType<LoginResponse>();
    ASSERT_NE(argument, nullptr) << "the scene reached has the login answer";
    EXPECT_TRUE(argument->IsSuccess());
    // The download came last: its profile and token (the sample player's) are the ones held.
    EXPECT_EQ(user.Data().TutorialFlg(), 99);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken), "sample-token-1001");
    std::size_t fresh = 0, index = 0;
// Counts entries that now hold a different, non-null object. The index moves on inside the guarded
// statement, in the first operand of &&, so it advances exactly once per entry with a positive
// Place and stays in step with `before`.
#define QX_FRESH(Property, Type, List, Place) \
    if (Place > 0) fresh += user.Property().get() != before[index++] && user.Property() != nullptr;
    QX_USER_COLLECTIONS(QX_FRESH)
#undef QX_FRESH
    EXPECT_EQ(fresh, 16u);
    EXPECT_FALSE(play->IsWaitingCustomInput());
    EXPECT_EQ(Touchable(), 2) << "the whole screen stays touchable";
    EXPECT_EQ(engine::GameObject::Find("addTarget"), nullptr);
}

class TutorialSetSceneLabels : public TutorialSetSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TutorialSetSceneLabels, AnyOtherLabelSendsNothingAndClosesEveryGraphic0_1SecondsAfterTheLoad) {
    Play(std::string("SetScene\t") + GetParam() + "\t" + NextScene + "\n");
    ASSERT_TRUE(play->IsWaitingCustomInput());
    UntilLoaded();
    // The delay runs from the load-after notice. The loop stops when one more frame would reach
    // the mark, with 1e-9 against rounding. For example, with a load at 2.0 and frames of 0.02 s
    // it stops at 2.08, and the single step below lands on 2.10, where the wait must end and the
    // graphics must close.
    const double loadedAt = loadTimes[0];
    // The last frame before 0.1 s have passed, then the next one.
    const auto& clock = GetEngine().clock();
    while (clock.Time + clock.DeltaTime < loadedAt + 0.1 - 1e-9) Step(1);
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_EQ(Touchable(), 2);
    Step(1);
    EXPECT_FALSE(play->IsWaitingCustomInput());
    EXPECT_EQ(Touchable(), 0);
    EXPECT_EQ(ActiveScene(), NextScene);
    EXPECT_EQ(GetEngine().Scenes().sceneCount(), 1) << "the old scene went";
    EXPECT_TRUE(Client().Posts().empty());
    EXPECT_EQ(engine::GameObject::Find("addTarget"), nullptr);

    // A graphic made later takes taps.
    engine::GameObject::Create("Later").AddComponent<ui::Image>();
    // The scene's two images stay closed, so the 1 is the new image alone: the command changes the
    // graphics present at that moment and not later ones.
    EXPECT_EQ(Touchable(), 1);
}

// The first two differ from Tutorial_Complete only in letter case, so the label has to be compared
// case-sensitively, or they would trigger the login.
INSTANTIATE_TEST_SUITE_P(Labels, TutorialSetSceneLabels,
                         ::testing::Values("tutorial_complete", "TUTORIAL_COMPLETE", "Tutorial_Prologue", ""));

TEST_F(TutorialSetSceneTest, OnlyTheFirstLoadCountsAndEachRowWaitsForItsOwnMove) {
    Play(std::string("SetScene\tTutorial_Town\t") + NextScene + "\nSetScene\tTutorial_Town\t" + StartScene + "\n");
    UntilLoaded(2);
    Step(20);
    EXPECT_EQ(ActiveScene(), StartScene);
    EXPECT_FALSE(play->IsWaitingCustomInput());
    // These images were built anew by the second load, so 0 means that the second row closed its
    // own scene's graphics as well.
    EXPECT_EQ(Touchable(), 0);

    // A move of the screen's own after both rows: nothing of the command sees it.
    Service().Navigator().MoveNavigate.Execute(NextScene, lang::Object(),
                                               Dravo::Procedure::Scene::NavigateOption::UnloadThis);
    UntilLoaded(3);
    Step(20);
    // A handler left over from either row would have closed the two images of this third load.
    EXPECT_EQ(Touchable(), 2);
    EXPECT_EQ(engine::GameObject::Find("addTarget"), nullptr);
}

TEST_F(TutorialSetSceneTest, ARefusedLoginIsTheArgumentAndKeepsTheOldFlag) {
    // The refused answer carries flag 99, so merging it by mistake would show in the check for 5
    // below.
    Client().Enqueue(http::ScriptedReply::Answer(LoginAnswer("Error", 99)));
    Play(std::string("SetScene\tTutorial_Complete\t") + NextScene + "\n");
    for (int i = 0; i < 120 && LiveOf("ConfirmScreen") == 0; ++i) Step(1);
    ASSERT_EQ(LiveOf("ConfirmScreen"), 1) << "the error dialog";
    auto* screen = ModalWindows()[0]->GetComponentInChildren<qx::testing::Screens::Confirm>();
    ASSERT_NE(screen, nullptr);
    screen->OkButton()->onClick().Invoke();
    UntilLoaded();
    Step(20);
    EXPECT_EQ(ActiveScene(), NextScene);
    EXPECT_EQ(PostsTo("api/users/download"), 0);
    EXPECT_EQ(NuvelaData::UserDataManager().Data().TutorialFlg(), 5);
    // A refused login is still an answer and is handed on, so the argument exists with IsSuccess()
    // false.
    const auto* argument = Service().LatestArgumentType<LoginResponse>();
    ASSERT_NE(argument, nullptr);
    EXPECT_FALSE(argument->IsSuccess());
    EXPECT_FALSE(play->IsWaitingCustomInput());
}

// What the login merged stays; the collections stay as they were, and the move still completes.
TEST_F(TutorialSetSceneTest, ARefusedDownloadKeepsTheLoginsProfileAndTheOldCollections) {
    auto& user = NuvelaData::UserDataManager();
    std::vector<const void*> before;
// Has no filter on Place, unlike the success test: a refused download must leave the whole list of
// collections untouched.
#define QX_KEEP(Property, Type, List, Place) before.push_back(user.Property().get());
    QX_USER_COLLECTIONS(QX_KEEP)
#undef QX_KEEP
    Client().Enqueue(http::ScriptedReply::Answer(LoginAnswer("Success", 12)));
    Client().Enqueue(http::ScriptedReply::Answer(R"({"Result":{"Status":"Error","Message":"busy","Code":"400"}})"));
    Play(std::string("SetScene\tTutorial_Complete\t") + NextScene + "\n");
    UntilLoaded();
    Step(20);

    EXPECT_EQ(ActiveScene(), NextScene);
    EXPECT_EQ(PostsTo("api/users/download"), 1);
    EXPECT_EQ(LiveOf("ConfirmScreen"), 1) << "the download's error dialog";
    const auto* argument = Service().LatestArgumentType<LoginResponse>();
    ASSERT_NE(argument, nullptr);
    EXPECT_TRUE(argument->IsSuccess());
    // Both 12 and "login-token" come from the login answer, which was merged before the download
    // was refused.
    EXPECT_EQ(user.Data().TutorialFlg(), 12);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKey::UserToken), "login-token");
    std::vector<const void*> after;
#define QX_KEEP(Property, Type, List, Place) after.push_back(user.Property().get());
    QX_USER_COLLECTIONS(QX_KEEP)
#undef QX_KEEP
    EXPECT_EQ(after, before);
    EXPECT_FALSE(play->IsWaitingCustomInput());
}

TEST_F(TutorialSetSceneTest, AFailedLoginPostLeavesTheArgumentEmptyAndStillArrives) {
    // One failure for each of the five login posts expected below; the call gives up after the
    // fifth.
    for (int i = 0; i < 5; ++i) Client().Enqueue(http::ScriptedReply::Fail(http::FailureKind::NoConnection));
    Play(std::string("SetScene\tTutorial_Complete\t") + NextScene + "\n");
    for (int i = 0; i < 300 && LiveOf("ConfirmScreen") == 0; ++i) Step(1);
    // The dialog is optional here: it is confirmed if it shows within 300 frames, and the move
    // must finish either way.
    if (LiveOf("ConfirmScreen") == 1) {
        auto* screen = ModalWindows()[0]->GetComponentInChildren<qx::testing::Screens::Confirm>();
        ASSERT_NE(screen, nullptr);
        screen->OkButton()->onClick().Invoke();
    }
    UntilLoaded();
    Step(20);
    EXPECT_EQ(ActiveScene(), NextScene);
    EXPECT_EQ(PostsTo("api/users/login"), 5);
    EXPECT_EQ(PostsTo("api/users/download"), 0);
    // Without an answer there is nothing to hand on, in contrast to a refused login, which arrives
    // as an unsuccessful argument.
    EXPECT_EQ(Service().LatestArgumentType<LoginResponse>(), nullptr);
    EXPECT_EQ(NuvelaData::UserDataManager().Data().TutorialFlg(), 5);
    EXPECT_FALSE(play->IsWaitingCustomInput());
}

TEST_F(TutorialSetSceneTest, ASceneThatCannotLoadIsLoggedAndEndsTheWaitAtOnce) {
    // SetUp registers no scene at this path, so no load-after notice can end the wait and the
    // command has to end it itself.
    Play("SetScene\tTutorial_Town\tScenes/Nowhere.scene\n");
    Step(1);
    EXPECT_FALSE(play->IsWaitingCustomInput());
    EXPECT_TRUE(LogContains("names no scene that can be loaded"));
    // Leaves time for a delayed closing of the graphics, which must not happen because that step
    // belongs to a completed load.
    Step(30);
    EXPECT_TRUE(loadTimes.empty());
    EXPECT_EQ(Touchable(), 2);
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
