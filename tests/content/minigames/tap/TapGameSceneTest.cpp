/*
 * Plays the tapping-game scene as a whole: walkers and their tap reports, fever items, the
 * rewarded video and the report sent on leaving. A test describes a World, enters the scene,
 * queues server answers, fires button clicks and lets the fixture's clock run until a dialog, a
 * post or a scene change appears. It then compares live panels, stored preferences and posted form
 * fields. An answer has to be queued before the press that leads to its request. Tests that loop
 * over variants move to another scene after a pass, so that the next one enters afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/screens/IItemYesNo.h"
#include "game/kit/reward/RewardVideoPanels.h"
#include "game/server/ads/Ads.h"
#include "platform/ads/Ads.h"
#include "platform/audio/AudioEvent.h"
#include "platform/engine/Time.h"
#include "game/kit/faces/ObjectNames.h"
#include "game/kit/items/ItemEmptyPanel.h"
#include "game/kit/items/ItemRows.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/utility/Nuvela.h"
#include "game/kit/purchase/NuvelaUi.h"
#include "game/minigames/tap/SelectedReportModule.h"
#include "platform/engine/objects/Transform.h"
#include "platform/http/ScriptedHttpClient.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/physics/Physics2DRaycaster.h"
#include "platform/ui/widgets/Button.h"
#include "tests/platform/scenario/ScenarioContent.h"
#include "tests/content/minigames/tap/TapGameFixture.h"

namespace Content::MiniGames::Tap {
namespace {

using World = TapGameFixture::World;

// extra is pasted in right after the Result object, so it must be empty or begin with a comma. The
// message says "refused" even in a Success envelope; only the status differs.
std::string Envelope(const std::string& status, const std::string& extra = "") {
    return R"({"Result":{"Status":")" + status + R"(","Message":"refused","Code":""})" + extra + "}";
}
// Begins with a comma so that it can open Envelope's extra. Its OnetimeToken, "next", differs from
// the "token" that a first report sends, which lets a test see that the answer's token was stored.
const std::string UserJson =
    R"(,"User":{"ID":1,"Uid":"uid","Name":"P","CharacterID":1,"UrageCharacterID":1,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"TicketConsumptionTime":"","PuzzleNum":0,"PuzzleConsumptionTime":"","OnetimeToken":"next","TutorialFlg":99})";
// The answer to a report. The two numbers are not tied to each other here, so the caller must pass
// a pair that fits: from level 4, two level-ups go with 6 and none with 4.
std::string GameEnd(int levelUps, int workLevel) {
    return Envelope("Success", UserJson + R"(,"LevelUpCount":)" + std::to_string(levelUps) +
                                   R"(,"UserLevels":[{"TotalMoney":0,"PositionLevel":0,"MemberLevel":0,"CharmLevel":1,"CharmExp":0,"WorkLevel":)" +
                                   std::to_string(workLevel) +
                                   R"(,"WorkExp":0}],"UserGames":[{"TapGameDays":"2024-01-01 09:00:00"}],"UserItems":[],"UserOrderMissions":[],"UserMissionCounters":[])");
}
// left is the number of items held after the request. The same shape answers both a use and a
// purchase.
std::string UseItem(int left) {
    return Envelope("Success", UserJson + R"(,"UserItems":[{"ItemID":20,"Value":)" + std::to_string(left) + "}]");
}

// The last game is set to the fixture's clock time, so catch-up adds nobody and a test starts with
// just the StoredWalkers it asks for.
World Quiet() {
    World world;
    world.LastGame = "2024-01-01 09:00:00";
    return world;
}

// The helpers look things up anew at each call, since the scene and its panels come and go while a
// test runs.
class TapGameSceneTest : public TapGameFixture {
protected:
    // A button of the scene's controller, by name, below its root.
    static ui::Button* ButtonNamed(const char* name) {
        auto* scene = engine::FindObjectOfType<Game::TapGameScene>();
        if (scene == nullptr) return nullptr;
        // true includes inactive children, so a hidden button is found as well. The result is null
        // without a scene or without a button of that name.
        for (auto* button : scene->gameObject().GetComponentsInChildren<ui::Button>(true))
            if (button->gameObject().name() == name) return button;
        return nullptr;
    }
    // Fires the click event itself, with no pointer involved and no look at interactable. A
    // missing button fails the test but ends only this helper; the calling test goes on.
    static void Click(const char* name) {
        auto* button = ButtonNamed(name);
        ASSERT_NE(button, nullptr) << name;
        button->onClick().Invoke();
    }
    template <class T>
    static T* Live() {
        // An object whose destruction is pending can still be found, so a panel that has just
        // closed is passed over. T may be an interface that is not itself a component, hence the
        // dynamic_cast; whatever implements it must be an engine::Component.
        for (auto* found : engine::FindObjectsOfType<T>())
            if (!dynamic_cast<engine::Component*>(found)->gameObject().isDestroyPending()) return found;
        return nullptr;
    }
    // The form of the n-th post to `path`, as sent.
    std::vector<std::pair<std::string, std::string>> Form(const std::string& path, std::size_t n = 0) const {
        // n counts matching posts only, from 0, because && keeps seen from moving on the others: n
        // = 1 gives the second match. With too few matches the form is empty.
        std::size_t seen = 0;
        for (const auto& post : server_.Client().Posts())
            if (post.Request.Url.find(path) != std::string::npos && seen++ == n) return post.Request.Form;
        return {};
    }
    std::size_t PostsTo(const std::string& path) const {
        // Matches on a part of the URL, as Form does, so path must be long enough to tell the
        // requests apart.
        std::size_t count = 0;
        for (const auto& post : server_.Client().Posts())
            if (post.Request.Url.find(path) != std::string::npos) ++count;
        return count;
    }
    void ScoreOne() {
        auto walkers = Walkers();
        ASSERT_FALSE(walkers.empty());
        Tap(*walkers.front());
    }
    bool IsActiveScene(S scene) { return SceneInfo::IsEqualScene(scene, GetEngine().Scenes().GetActiveScene()); }
};

// ---- Walkers and reports

TEST_F(TapGameSceneTest, OneTapOrOnePointerEntryScoresAWalkerAndLaterOnesChangeNothing) {
    for (const bool byEntry : {false, true}) {
        SCOPED_TRACE(byEntry ? "pointer entry" : "tap");
        // Clears what the first pass stored, so that both passes count from 0.
        engine::PlayerPrefs::DeleteAll();
        World world = Quiet();
        world.StoredWalkers = 2;
        Enter(world);
        auto* walker = Walkers().front();
        ui::PointerEventData data;
        // The two ways of scoring share one body, so the same expectations hold for both.
        auto score = [&] {
            if (byEntry) {
                walker->OnPointerEnter(data);
            } else {
                Tap(*walker);
            }
        };
        score();
        EXPECT_TRUE(walker->IsDestroyed());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("TapCount"), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("WorkExp"), 5);
        // The scored walker's object is still there because no time has run, so further taps and
        // entries do reach it and must add nothing.
        score();
        walker->OnPointerEnter(data);
        Tap(*walker);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("TapCount"), 1);
        EXPECT_EQ(Points().TapCountProperty.Value(), 1);
        if (byEntry) {
            EXPECT_FALSE(walker->gameObject().GetComponent<engine::BoxCollider2D>()->isTrigger());
        }
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Akiba));
    }
}

// Through the event system, as a finger reaches them: a tap on a walker, and a finger moving
// across another (pointer entry).
TEST_F(TapGameSceneTest, FingersReachTheWalkersUnderTheSceneCamera) {
    World world = Quiet();
    world.StoredWalkers = 2;
    Enter(world);
    auto* events = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    // The raycaster sits on the camera's object, so finding it leads to the camera through which
    // pointers reach the walkers.
    ui::Camera* camera = nullptr;
    for (auto* found : engine::FindObjectsOfType<ui::Physics2DRaycaster>())
        camera = found->gameObject().GetComponent<ui::Camera>();
    ASSERT_NE(camera, nullptr);
    auto screen = [camera](Game::SdActor& walker) {
        // Fingers are given in screen positions, so the walker's place in the world goes through
        // the scene's camera.
        const engine::Vector3 at = camera->WorldToScreenPoint(walker.transform().position());
        return engine::Vector2{at.x, at.y};
    };
    auto walkers = Walkers();
    ASSERT_EQ(walkers.size(), 2u);
    // Apart, so that each finger finds one walker.
    walkers[0]->transform().SetPosition({-3, -1, 1});
    walkers[1]->transform().SetPosition({3, -1, 1});
    // Stops the walkers, so that they are still at the places just set when the fingers arrive.
    Factory().CanMoving.SetValue(false);
    (void)events->Tap(screen(*walkers[0]));

    EXPECT_TRUE(walkers[0]->IsDestroyed());
    EXPECT_FALSE(walkers[1]->IsDestroyed());
    // The finger starts 400 above the walker on the screen and ends on it. It does not go down on
    // the walker, so the entry alone must score.
    events->Drag(screen(*walkers[1]) + engine::Vector2{0, 400}, screen(*walkers[1]), 4);
    EXPECT_TRUE(walkers[1]->IsDestroyed()) << "the finger came over it";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TapCount"), 2);
}

TEST_F(TapGameSceneTest, AScoredWalkerStandsASecondStillCountedThenLeavesAndIsGoneJustAfter) {
    World world = Quiet();
    world.StoredWalkers = 3;
    Enter(world);
    auto* walker = Walkers().front();
    // The handle turns null once the walker is destroyed, while the raw pointer would dangle;
    // below, the pointer is used only as long as the walker still stands.
    const engine::Handle<Game::SdActor> held(walker);
    const engine::Vector3 at = walker->transform().position();
    Tap(*walker);
    // The stored count taken at the tap still includes the scored walker.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("KeySdActorCount"), 3);
    // 0.95 s and then 0.1 s bracket the second of standing: at 0.95 the walker still counts, at
    // 1.05 it does not.
    RunFor(0.95);
    EXPECT_EQ(Factory().SdActorCount.Value(), 3) << "still counted toward the maximum";
    EXPECT_EQ(walker->transform().position(), at) << "it stands";
    RunFor(0.1);
    EXPECT_EQ(Factory().SdActorCount.Value(), 2);
    RunFrames(4);
    EXPECT_EQ(held.Get(), nullptr) << "gone 0.01 s after its exit walk";
    // The two unscored walkers. About a second has passed, far less than the 10 s of the spawn
    // clock, so no new one has joined them.
    EXPECT_EQ(WalkerObjects(), 2u);
}

TEST_F(TapGameSceneTest, CanMovingFalsePausesEveryWalkerAndTrueLetsThemGoOn) {
    World world = Quiet();
    world.StoredWalkers = 3;
    Enter(world);
    RunFor(3);  // past the standing walk of the set-up
    Factory().CanMoving.SetValue(false);
    std::vector<engine::Vector3> before;
    for (auto* walker : Walkers()) before.push_back(walker->transform().position());
    RunFor(5);
    // Compared exactly, so even a slow drift during the 5 s would fail.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Walkers()[i]->transform().position(), before[i]);
    Factory().CanMoving.SetValue(true);
    RunFor(2);
    bool moved = false;
    // One moved walker is enough; the test does not ask that each be under way within 2 s.
    for (std::size_t i = 0; i < before.size(); ++i) moved |= !(Walkers()[i]->transform().position() == before[i]);
    EXPECT_TRUE(moved);
}

TEST_F(TapGameSceneTest, TheFanOutReportsTheReplacementAndAReporterWithoutModulePublishesNothing) {
    World world = Quiet();
    world.StoredWalkers = 2;
    Enter(world);
    auto& reports = Only<Game::SelectedReportModule>();
    // Both are fed from the one report module, so they show what is published whichever walker's
    // reporter it came from.
    std::vector<const engine::GameObject*> tapped;
    int endDrags = 0;
    auto taps = reports.OnTapEvent.AsObservable().Subscribe(
        [&](const Game::SelectedReportModule::TapReport& report) { tapped.push_back(report.first.Get()); });
    auto ends = reports.OnEndDragEvent.AsObservable().Subscribe(
        [&](const Game::SelectedReportModule::PointerReport&) { ++endDrags; });
    const auto walkers = Walkers();
    auto* first = walkers[0]->gameObject().GetComponent<Game::SelectedReporter>();
    auto* second = walkers[1]->gameObject().GetComponent<Game::SelectedReporter>();

    // A replacement that is another walker's object: the tap scores that walker, not this one.
    first->SetReplacement(&walkers[1]->gameObject());
    Tap(*walkers[0]);
    // One tap gives one report, and it carries the replacement's object in place of the tapped
    // one.
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], &walkers[1]->gameObject());
    EXPECT_FALSE(walkers[0]->IsDestroyed());
    EXPECT_TRUE(walkers[1]->IsDestroyed());

    // Without a module the detectors still run (its tap detector arms) and nothing is published.
    first->SetReplacement(nullptr);
    first->SetSelectedReportModule(nullptr);
    ui::PointerEventData data;
    // The touch count is 1 before the press and 0 before the release, so input and pointer events
    // agree. The tap detector is armed by the press and no longer armed after the release.
    engine::Input::Current().SetTouchCount(1);
    first->OnPointerDown(data);
    EXPECT_TRUE(first->TapEventSystem().CanTap());
    engine::Input::Current().SetTouchCount(0);
    first->OnPointerUp(data);
    EXPECT_FALSE(first->TapEventSystem().CanTap());
    // Still the single report from before: a press and release without a module added none, so the
    // first walker stays unscored.
    EXPECT_EQ(tapped.size(), 1u);
    EXPECT_FALSE(walkers[0]->IsDestroyed());

    // End-drag is reported only while a drag runs.
    second->OnEndDrag(data);
    // This reporter still has its module, so the silence comes from the missing drag. Its walker
    // was scored above, but no time has run since and the object is still there.
    EXPECT_EQ(endDrags, 0);
}

// ---- Fever time

TEST_F(TapGameSceneTest, TheFeverConfirmationDisablesOkBelowTheItemsValue) {
    World world = Quiet();
    // 2 held of 3 needed: more than none, so the confirmation does open, but its OK cannot be
    // pressed.
    world.FeverValue = 3;
    world.FeverHeld = 2;
    Enter(world);
    Click(Selvora::Scripts::ObjectNames::Calling);
    ASSERT_TRUE(RunUntil([] { return Live<Dravo::URP::DIalog::IItemYesNo>() != nullptr; }, 120));
    auto* dialog = Live<Dravo::URP::DIalog::IItemYesNo>();
    RunFrames(2);
    ASSERT_NE(dialog->OkButton(), nullptr);
    EXPECT_FALSE(dialog->OkButton()->interactable());
    EXPECT_EQ(dialog->OkButton()->gameObject().name(), "Button_Yes");
}

TEST_F(TapGameSceneTest, WithoutTheItemTheItemEmptyPanelOpens) {
    World world = Quiet();
    // Holding none at all is what leads to the other panel; holding too few, as in the test above,
    // does not.
    world.FeverHeld = 0;
    Enter(world);
    Click(Selvora::Scripts::ObjectNames::Calling);
    EXPECT_TRUE(RunUntil([] { return Live<Selvora::Scripts::Ui::ItemEmptyPanel>() != nullptr; }, 120));
    EXPECT_EQ(Live<Dravo::URP::DIalog::IItemYesNo>(), nullptr);
}

TEST_F(TapGameSceneTest, AUsedFeverItemStartsFeverARefusedOneDoesNot) {
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "granted" : "refused");
        Enter(Quiet());
        // Queued before OK is pressed, for the use request that OK sends. A grant answers with one
        // item left, a refusal with the status Error and no item data.
        server_.Client().Enqueue(http::ScriptedReply::Answer(granted ? UseItem(1) : Envelope("Error")));
        Click(Selvora::Scripts::ObjectNames::Calling);
        ASSERT_TRUE(RunUntil([] { return Live<Dravo::URP::DIalog::IItemYesNo>() != nullptr; }, 120));
        RunFrames(2);
        Live<Dravo::URP::DIalog::IItemYesNo>()->OkButton()->onClick().Invoke();
        RunFor(1);
        if (!granted) {
            // The refusal's dialog: its OK closes it.
            if (auto* refusal = Live<Dravo::URP::DIalog::IConfirm>()) refusal->OkButton()->onClick().Invoke();
            RunFor(1);
        }
        // Fever and its timer frame go together: after a grant both are there, after a refusal
        // neither is.
        EXPECT_EQ(Spawner().IsFeverTime.Value(), granted);
        EXPECT_EQ(engine::GameObject::Find(Selvora::Scripts::ObjectNames::ItemTimerFrame) != nullptr, granted);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Akiba));
    }
}

TEST_F(TapGameSceneTest, APurchaseFromTheItemEmptyPanelLeadsStraightIntoTheFeverConfirmation) {
    World world = Quiet();
    world.FeverHeld = 0;
    Enter(world);
    Click(Selvora::Scripts::ObjectNames::Calling);
    ASSERT_TRUE(RunUntil([] { return Live<Selvora::Scripts::Ui::ItemEmptyPanel>() != nullptr; }, 120));
    // Presses a panel's button by the name of its child. A missing child fails the test but ends
    // only this lambda.
    auto press = [](engine::Component& panel, const char* name) {
        auto* found = panel.transform().Find(name);
        ASSERT_NE(found, nullptr) << name;
        found->GetComponent<ui::Button>()->onClick().Invoke();
    };
    RunFrames(2);
    press(*Live<Selvora::Scripts::Ui::ItemEmptyPanel>(), "EnterButton");
    using BuyPanel = Selvora::Scripts::Utility::NuvelaUi::ItemBuyConfPanelBase;
    ASSERT_TRUE(RunUntil([] { return Live<BuyPanel>() != nullptr; }, 120));
    RunFrames(2);
    // Answers the purchase with one item held, which is enough for the confirmation's OK under
    // World's default FeverValue.
    server_.Client().Enqueue(http::ScriptedReply::Answer(UseItem(1)));
    press(*Live<BuyPanel>(), "EnterButton");
    // Waits for the post itself, so that the next check falls in the moment after buying, while
    // the notice has yet to close.
    ASSERT_TRUE(RunUntil([&] { return PostsTo("api/items/buy") == 1; }, 120));
    EXPECT_EQ(Live<Dravo::URP::DIalog::IItemYesNo>(), nullptr) << "not before the purchase's notice has closed";
    // The notice closes by itself; the confirmation follows, with the bought item held.
    ASSERT_TRUE(RunUntil([] { return Live<Dravo::URP::DIalog::IItemYesNo>() != nullptr; }, 600));
    RunFrames(2);
    auto* confirmation = Live<Dravo::URP::DIalog::IItemYesNo>();
    ASSERT_NE(confirmation->OkButton(), nullptr);
    // The player came here with none held, so an enabled OK shows that the confirmation counts the
    // item just bought.
    EXPECT_TRUE(confirmation->OkButton()->interactable());
    EXPECT_EQ(Live<Selvora::Scripts::Ui::ItemEmptyPanel>(), nullptr);
    EXPECT_EQ(PostsTo("api/users/use_item"), 0u) << "nothing is used before the player says yes";
}

// Mended: a use while fever runs would be booked and change nothing on screen.
TEST_F(TapGameSceneTest, TheFeverButtonOpensNothingWhileFeverRunsAndWorksAgainAfter) {
    World world = Quiet();
    // Keeps fever to about 2 s, so that it ends by itself during the wait below.
    world.FeverUpPoint = 2;
    Enter(world);
    Spawner().IsFeverTime.SetValue(true);
    RunFrames(1);
    // Calls the handler directly, so the check is on the handler whatever state the button is in.
    Only<Game::FeverTimeUi>().OnCalling();
    RunFrames(10);
    EXPECT_EQ(Live<Dravo::URP::DIalog::IItemYesNo>(), nullptr);
    EXPECT_EQ(PostsTo("api/users/use_item"), 0u);
    ASSERT_TRUE(RunUntil([] { return !Spawner().IsFeverTime.Value(); }, 600));
    Click(Selvora::Scripts::ObjectNames::Calling);
    EXPECT_TRUE(RunUntil([] { return Live<Dravo::URP::DIalog::IItemYesNo>() != nullptr; }, 120));
}

// ---- The rewarded video

class TapGameVideoTest : public TapGameSceneTest {
protected:
    // The ad services are shared instances whose state outlasts a test, so they are reset before
    // they are scripted. The video is made ready before the game's ads manager is fetched, so the
    // manager meets it in that state.
    void SetUp() override {
        TapGameSceneTest::SetUp();
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
        ads::InterstitialAds::Instance().ScriptLoad(false, 100000);
        ads::VideoAds::Instance().Initialize("0000000");
        ads::VideoAds::Instance().SetReady(true);
        Dravo::Di::DiExtends::GetManager<Common::Ads::Ads>(nullptr);
    }
    // The base goes first, so the ads keep their scripted state until the fixture has been taken
    // down.
    void TearDown() override {
        TapGameSceneTest::TearDown();
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
    }
};

TEST_F(TapGameVideoTest, AWatchedVideoStoresTheTapTotalAndHidesTheButtonASkippedOrDeclinedOneKeepsIt) {
    enum class Offer { Watch, Skip, Close };
    // Watch has to come last. It stores 361 as the total at the last video, and with that stored,
    // the 361 taps of a later pass would no longer bring the button.
    for (const Offer offer : {Offer::Skip, Offer::Close, Offer::Watch}) {
        SCOPED_TRACE(static_cast<int>(offer));
        Enter(Quiet());
        // 361 is the first count that shows the button when nothing is stored.
        for (int i = 0; i < 361; ++i) Points().AddCharacterPointEventer().OnNext(1);
        ASSERT_NE(engine::GameObject::Find("VideoButton"), nullptr);
        // Only the watched video gets an answer queued, for its one post to api/ads/play.
        if (offer == Offer::Watch)
            server_.Client().Enqueue(http::ScriptedReply::Answer(
                Envelope("Success", UserJson + R"(,"UserPresents":[],"UserAds":[])")));
        Click("VideoButton");
        ASSERT_TRUE(RunUntil([] { return Live<Selvora::Scripts::Ui::ItemRewardVideoPanel>() != nullptr; }, 60));
        RunFrames(40);
        auto* panel = Live<Selvora::Scripts::Ui::ItemRewardVideoPanel>();
        if (offer == Offer::Close) {
            panel->transform().Find("CloseButton")->GetComponent<ui::Button>()->onClick().Invoke();
        } else {
            // The outcome is scripted before the press, because the press is what starts the
            // video.
            ads::VideoAds::Instance().ScriptShow(
                offer == Offer::Watch ? ads::ShowResult::Finished : ads::ShowResult::Skipped, 2);
            panel->transform().Find("WatchButton")->GetComponent<ui::Button>()->onClick().Invoke();
        }
        RunFor(3);
        if (offer == Offer::Watch) {
            // The tap total at the time of the grant becomes the mark from which the next offer is
            // counted.
            EXPECT_EQ(engine::PlayerPrefs::GetInt("PrevShowAdCounter"), 361);
            EXPECT_EQ(engine::GameObject::Find("VideoButton"), nullptr);
            EXPECT_EQ(PostsTo("api/ads/play"), 1u);
        } else {
            // No key is written at all after a skip or a close, so the next pass again starts with
            // nothing stored.
            EXPECT_FALSE(engine::PlayerPrefs::HasKey("PrevShowAdCounter"));
            EXPECT_NE(engine::GameObject::Find("VideoButton"), nullptr) << "stays until a video is granted";
        }
        // Any notice closes; then on to the next visit.
        if (auto* notice = Live<Dravo::URP::DIalog::IConfirm>()) notice->OkButton()->onClick().Invoke();
        RunFor(1);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Akiba));
        RunFor(1);
    }
}

// ---- The report

TEST_F(TapGameSceneTest, TheReportSendsTheStoredTotalsInOrderAndThePlainAnswerMovesToAkiba) {
    Enter(Quiet());
    // Three scored taps of 7 points each: tap_count 3 and work_exp 3 * 7 = 21.
    for (int i = 0; i < 3; ++i) Points().AddCharacterPointEventer().OnNext(7);
    // No level-ups and an unchanged level 4, so no panel stands between the answer and the move.
    server_.Client().Enqueue(http::ScriptedReply::Answer(GameEnd(0, 4)));
    Click(Selvora::Scripts::ObjectNames::BackButton);
    ASSERT_TRUE(RunUntil([&] { return IsActiveScene(S::Selvora_Scenes_Akiba); }, 600));
    // A vector of pairs rather than a map, so the comparison covers the order of the fields as
    // well as their names and values. Numbers are sent as text, and an empty GetItems is still
    // sent.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"onetime_token", "token"}, {"work_exp", "21"}, {"GetItems", ""},
        {"tap_count", "3"},         {"user_id", "1"},   {"uid", "uid"}};
    EXPECT_EQ(Form("api/tap_games/game_end"), expected);
    // The report went out with "token" and the answer brought "next", which must be stored in its
    // place.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Selvora::Scripts::Settings::PrefKey::UserToken), "next");
}

// Mended: a visit that scores nothing used to report the last visit's totals again.
TEST_F(TapGameSceneTest, ASecondVisitThatScoresNothingReportsZero) {
    Enter(Quiet());
    for (int i = 0; i < 2; ++i) Points().AddCharacterPointEventer().OnNext(5);
    server_.Client().Enqueue(http::ScriptedReply::Answer(GameEnd(0, 4)));
    Click(Selvora::Scripts::ObjectNames::BackButton);
    ASSERT_TRUE(RunUntil([&] { return IsActiveScene(S::Selvora_Scenes_Akiba); }, 600));
    // A report that succeeds removes both totals, so the next visit finds no old ones to send.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("WorkExp"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TapCount"));
    RunFor(2);  // the town's arrival

    // Comes back with MoveTo rather than Enter, so no new World is described: the second visit
    // meets what the first one left behind.
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_TapGame));
    server_.Client().Enqueue(http::ScriptedReply::Answer(GameEnd(0, 4)));
    Click(Selvora::Scripts::ObjectNames::BackButton);
    // The posts of both visits are counted together, so the second report makes 2 and has index 1
    // in Form.
    ASSERT_TRUE(RunUntil([&] { return PostsTo("api/tap_games/game_end") == 2; }, 600));
    const auto form = Form("api/tap_games/game_end", 1);
    // The size is checked first because fixed places are read next: work_exp is field 1 and
    // tap_count field 3, in the order the test above pins down.
    ASSERT_EQ(form.size(), 6u);
    EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"work_exp", "0"}));
    EXPECT_EQ(form[3], (std::pair<std::string, std::string>{"tap_count", "0"}));
}

TEST_F(TapGameSceneTest, ARefusedReportAppliesNothingKeepsTheTotalsAndFreesTheBackButton) {
    Enter(Quiet());
    Points().AddCharacterPointEventer().OnNext(9);
    server_.Client().Enqueue(http::ScriptedReply::Answer(Envelope("Error")));
    Click(Selvora::Scripts::ObjectNames::BackButton);
    // Read straight after the click, with no time run: the button is locked as the report starts,
    // not when the answer comes.
    EXPECT_FALSE(ButtonNamed(Selvora::Scripts::ObjectNames::BackButton)->interactable()) << "one report at a time";
    RunFor(1);
    if (auto* refusal = Live<Dravo::URP::DIalog::IConfirm>()) refusal->OkButton()->onClick().Invoke();
    RunFor(1);
    EXPECT_TRUE(IsActiveScene(S::Selvora_Scenes_TapGame));
    // The totals stay stored and the button comes back, so another press can send the same 9
    // points and 1 tap.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WorkExp"), 9);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TapCount"), 1);
    EXPECT_EQ(User().LevelProperty().Value(), 4);
    EXPECT_TRUE(ButtonNamed(Selvora::Scripts::ObjectNames::BackButton)->interactable());
}

TEST_F(TapGameSceneTest, ALevelUpShowsTheOldAndNewLevelAndReplacesTheRecordsOnlyWhenThePanelCloses) {
    Enter(Quiet());
    // Two level-ups take the user from 4 to 6. The level in the answer must agree with the count,
    // since the test checks both.
    server_.Client().Enqueue(http::ScriptedReply::Answer(GameEnd(2, 6)));
    Click(Selvora::Scripts::ObjectNames::BackButton);
    ASSERT_TRUE(RunUntil([] { return Live<Selvora::Scripts::Ui::LevelUpPanel>() != nullptr; }, 600));
    RunFrames(2);
    auto* panel = Live<Selvora::Scripts::Ui::LevelUpPanel>();
    EXPECT_EQ(panel->gameObject().name(), "LevelUpPanel(Clone)");
    // The pair holds the old level and the number of level-ups, not the new level: 4 + 2 gives the
    // 6 expected after closing.
    EXPECT_EQ(panel->ValueProperty.Value(), (Selvora::Scripts::Ui::LevelUpData{4, 2}));
    EXPECT_EQ(User().LevelProperty().Value(), 4) << "not yet replaced";
    // The totals go as soon as the answer is accepted, while the level waits for the panel, so the
    // two changes happen at different times.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("WorkExp"));
    auto* close = panel->transform().Find("CloseButton");
    ASSERT_NE(close, nullptr);
    close->gameObject().GetComponent<ui::Button>()->onClick().Invoke();
    // Checked with no frame in between: the records are replaced within the click that closes the
    // panel.
    EXPECT_EQ(User().LevelProperty().Value(), 6);
    // After a level-up the way leads to the mission scene, whereas the plain answer leads to
    // Akiba.
    EXPECT_TRUE(RunUntil([&] { return IsActiveScene(S::Selvora_Scenes_Mission); }, 600));
}

// The level-up voice at once, the congratulation 2 s later, unless the panel was closed first.
TEST_F(TapGameSceneTest, TheCongratulationFollowsTheLevelUpVoiceBy2SecondsUnlessThePanelClosesFirst) {
    // The user has to be described before the favourite character is looked up, since the clip
    // names below are built from that character.
    Describe(Quiet());
    const auto favourite = Selvora::Scripts::Utility::NuvelaData::MasterCharacterData(
        Selvora::Scripts::Utility::NuvelaData::UrgeCharacterId());
    ASSERT_NE(favourite, nullptr);
    using Voice = Selvora::Scripts::Utility::Nuvela::VoiceSe;
    using Entry = scenario::testing::ScenarioContent::Entry;
    std::vector<Entry> entries{{std::string(scenario::LanguageManager::TablePath), "Text", Language(), false, false}};
    // Both voices need an entry, or the test could not tell a dropped congratulation from a clip
    // that is not there.
    for (const Voice::Code code : {Voice::Code::TapGame_LevelUp, Voice::Code::TapGame_LevelUpCongrats})
        entries.push_back({"SelvoraProject/Sound/Voice/" + Voice::FileName(code, favourite.get()) + ".wav", "AudioClip",
                           std::nullopt, false, false});
    scenario::testing::ScenarioContent content(DataPath() / "voices", entries);
    AddTapTexts();
    for (const bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly ? "closed after 1 s" : "left open");
        Enter(Quiet());
        RunFor(1);
        // Drops the sounds of the arrival, so that only those from the report onwards are counted.
        audio_.Clear();
        server_.Client().Enqueue(http::ScriptedReply::Answer(GameEnd(2, 6)));
        Click(Selvora::Scripts::ObjectNames::BackButton);
        ASSERT_TRUE(RunUntil([] { return Live<Selvora::Scripts::Ui::LevelUpPanel>() != nullptr; }, 600));
        // Taken as the panel is found; the first voice must start within 0.05 s of this time.
        const double loaded = engine::Time::unscaledTimeAsDouble();
        // Reads the event log again at each call and keeps only starts in the Voice group, so
        // music, effects and stops do not count.
        auto voices = [this] {
            std::vector<audio::AudioEvent> heard;
            for (const audio::AudioEvent& event : audio_.Events())
                if (event.Kind == audio::AudioEventKind::Play && event.Group == "Voice") heard.push_back(event);
            return heard;
        };
        // 1.9 s is just short of the 2 s delay, and the 0.2 s further down carries it to 2.1, just
        // past it. The early close comes at 1 s, in the middle of the delay.
        RunFor(closeEarly ? 1.0 : 1.9);
        ASSERT_EQ(voices().size(), 1u) << "only the level-up voice so far";
        EXPECT_NEAR(voices()[0].Time, loaded, 0.05);
        if (closeEarly) {
            auto* panel = Live<Selvora::Scripts::Ui::LevelUpPanel>();
            ASSERT_NE(panel, nullptr);
            panel->transform().Find("CloseButton")->gameObject().GetComponent<ui::Button>()->onClick().Invoke();
            // That makes 4 s since the panel appeared, well past the moment at which the second
            // voice was due.
            RunFor(3);
            EXPECT_EQ(voices().size(), 1u) << "the congratulation is dropped";
        } else {
            RunFor(0.2);
            const auto heard = voices();
            ASSERT_EQ(heard.size(), 2u);
            // The clips differ, so the second sound is not the level-up voice played twice.
            EXPECT_NE(heard[1].Clip, heard[0].Clip);
            EXPECT_NEAR(heard[1].Time - heard[0].Time, 2.0, 0.05);
            // The scene moves on only after the panel has closed, so this branch must close it too
            // before the wait below.
            Live<Selvora::Scripts::Ui::LevelUpPanel>()->transform().Find("CloseButton")->gameObject().GetComponent<ui::Button>()->onClick().Invoke();
        }
        RunUntil([&] { return IsActiveScene(S::Selvora_Scenes_Mission); }, 600);
        RunFor(1);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Akiba));
    }
}

}  // namespace
}  // namespace Content::MiniGames::Tap
