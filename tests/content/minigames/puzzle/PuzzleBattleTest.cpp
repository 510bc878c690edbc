// The puzzle battle on its sample scene, played through the tap API against the stand-in server.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/minigames/MiniGames.h"
#include "content/minigames/puzzle/PuzzleScene.h"
#include "framework/core/extends/ListExtensions.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserStaffData.h"
#include "game/data/utility/NuvelaEvent.h"
#include "game/minigames/puzzle/board/Block.h"
#include "game/minigames/puzzle/sequence/GameSequence.h"
#include "game/minigames/puzzle/sequence/PuzzleEvent.h"
#include "game/minigames/puzzle/system/LinkMatch.h"
#include "game/minigames/puzzle/ui/GamePausePanel.h"
#include "game/minigames/puzzle/view/Drawer.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/events/EventSystem.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/dialog/screens/IYesNo.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "game/data/answers/StageClearData.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::MiniGames::Puzzle {
namespace {

namespace P = ::Puzzle::Scripts;
using Selvora::Scripts::Settings::PrefKey;
// The one path the tests use both to count the reports sent and to script the server's answers to
// them, so a change here changes both.
constexpr const char* ClearPath = "api/puzzle_games/game_clear";

// Holds the sample account, a pointer that taps by screen position and the battle under test. A
// test calls Enter first and UntilPlaying next; the helpers that read the battle dereference it
// unchecked, so they need Enter to have succeeded.
class PuzzleBattleTest : public Content::Shell::StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override { Content::MiniGames::Register(engine); }

    void SetUp() override {
        StandinShellFixture::SetUp();
        // The staff rows leave the callback as text and are parsed afterwards, so the user data
        // shares nothing with the server's world.
        std::string staffs;
        Server().WithWorld([&](qx::standin::World& world) {
            auto& account = *world.Find(SampleId);
            staffs = boost::json::serialize(boost::json::object{{"UserStaffs", account.data.at("UserStaffs")}});
        });
        auto held = std::make_shared<const Selvora::VxModule::Database::Users::UserStaffData>(Parse(staffs));
        User().SetUserStaffData(held);
        ASSERT_TRUE(held->UserStaffs() && !held->UserStaffs()->empty());
        staffId = held->UserStaffs()->front().StaffID();
        // The choice is stored before any test enters the battle. It has to be a member the
        // account holds: with no key, or with an unknown ID, the battle goes back to the staff
        // choice.
        engine::PlayerPrefs::SetInt(PrefKey::PuzzleSelectStaffID, staffId);
        // Made before the scene change and kept across it, because the tests go on using this
        // pointer once the battle scene has loaded.
        auto& events = engine::GameObject::Create("EventSystem");
        events.DontDestroyOnLoad();
        pointer = events.AddComponent<ui::EventSystem>();
        // Engine random numbers and the list extensions have separate generators. Both get a fixed
        // seed so that a run can be repeated.
        engine::Random::Current().InitState(7);
        Dravo::Utilities::Extends::ListExtensions::SetRandomSeed(7);
    }

    // Arrives in the battle; its pieces are found then.
    bool Enter() {
        // A failed move leaves the battle unset and returns false. Otherwise the scene gets one
        // frame before its battle object is looked up.
        if (!MoveTo(S::Selvora_Scenes_Puzzle)) return false;
        RunFrames(1);
        battle = engine::FindObjectOfType<P::LinkMatch>();
        return battle != nullptr;
    }
    // Until the walk is over, the first enemy is on and the board has settled.
    void UntilPlaying() {
        // The limit of 600 frames turns a battle that does not start into a failure instead of a
        // hang. A failed ASSERT in a helper returns from the helper alone; the calling test
        // carries on.
        for (int i = 0; i < 600 && !Playing(); ++i) RunFrames(1);
        ASSERT_TRUE(Playing());
        // The sample staff's characteristic points (0 to 3) would scale every blow to nothing.
        P::Player* player = battle->CurrentPlayer();
        ASSERT_NE(player, nullptr);
        player->SetMagnificationPow(100);
        player->SetMagnificationInt(100);
        player->SetMagnificationCha(100);
        player->SetMagnificationTec(100);
    }
    // Both sequences must be in play, since either can lag behind the other. The enemy check lets
    // tests dereference CurrentEnemy afterwards, and the settled board keeps a release from being
    // put off until the blocks have landed.
    bool Playing() {
        return battle->_gameSequence->IsGamingState() &&
               battle->_puzzleSequence->IsCurrentState(P::PuzzleSequence::GameEnum::Play) && battle->CurrentEnemy.Value() &&
               !battle->TileLogic()->IsBlocksMoveToAnim();
    }
    // Gives null for a cell whose block is gone and not yet refilled, which the pause test relies
    // on.
    P::Block* At(int x, int y) { return battle->TileLogic()->Tiles().At(x, y); }
    // The screen point of a cell, through the panel and the camera.
    engine::Vector2 ScreenOf(int x, int y) {
        // The cell's place is local to the panel, so it goes through the panel's transform to the
        // world and through the camera to the screen. The depth is dropped, as the pointer takes
        // two coordinates.
        const engine::Vector2 local = battle->TileUi()->TilePos(x, y);
        const engine::Vector3 world = battle->UiView.Panel->transform().TransformPoint({local.x, local.y, 0});
        const engine::Vector3 screen = battle->UiView.Camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Presses on the first cell, moves through the others one frame each, and holds there.
    void Press(const std::vector<P::Cell>& cells) {
        // Needs at least one cell. Each position gets its own frame, so the drag is seen on every
        // cell in turn; several moves within one frame could skip the blocks between.
        pointer->PointerDown(ScreenOf(cells.front().x, cells.front().y));
        RunFrames(1);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            pointer->PointerMove(ScreenOf(cells[i].x, cells[i].y));
            RunFrames(1);
        }
        RunFrames(1);
    }
    void Release(const P::Cell& at) {
        // The two frames let the battle handle the end of the drag before a test checks its
        // effects.
        pointer->PointerUp(ScreenOf(at.x, at.y));
        RunFrames(2);
    }
    void Chain(const std::vector<P::Cell>& cells) {
        Press(cells);
        Release(cells.back());
    }
    // Changes blocks where they stand, so a test can lay out a chain without waiting for a lucky
    // board. Every cell named must hold a block, since the result of At is not checked.
    void SetKinds(const std::vector<P::Cell>& cells, int kind) {
        for (const P::Cell c : cells) At(c.x, c.y)->_type = kind;
    }
    // Reads whichever enemy is current at the time of the call, so after a kill it gives the next
    // enemy's points.
    float EnemyHp() { return battle->CurrentEnemy.Value()->Hp().Value(); }
    std::size_t Cleared() { return LogAt(ClearPath).size(); }
    // Until the clock has run out and the report has been answered.
    void UntilReported(std::size_t count) { UntilAnswered(ClearPath, count); }

    // An object marked for destruction can still be found, so it is skipped. Null therefore means
    // that the screen is closed or closing, which is what the waits on dialogs test for.
    static Dravo::URP::Screen::ScreenPresenterBase* Screen(const std::string& name) {
        for (auto* object : engine::FindObjectsOfType<Dravo::URP::Screen::ScreenPresenterBase>())
            if (object->gameObject().name() == name && !object->gameObject().isDestroyPending()) return object;
        return nullptr;
    }
    // Taps OK on the open dialog of that screen.
    static void CloseConfirm(const std::string& screen = "ConfirmScreen") {
        // A cast of null gives null, so a screen that is not open and a screen of another type
        // both stop at the assertion below.
        auto* confirm = dynamic_cast<Dravo::URP::DIalog::IConfirm*>(Screen(screen));
        ASSERT_NE(confirm, nullptr) << screen;
        confirm->OkButton()->onClick().Invoke();
    }
    P::Ui::GamePausePanel& Pause() { return *battle->UiView.GamePausePanel; }
    // The panel is shown and given a frame before its exit is used, the order in which a player
    // would reach it.
    void ExitThroughPause() {
        Pause().Show();
        RunFrames(1);
        Pause().Exit();
    }
    bool InResultScene() {
        return SceneInfo::IsEqualScene(S::Selvora_Scenes_PuzzleResult, GetEngine().Scenes().GetActiveScene());
    }
    // Stands for the rewards of an earlier battle. Item 1 with value 70 becomes
    // {"GetItems":[{"item_id":1,"value":70}]}.
    static void HoldStageClear(std::int32_t itemId, std::int32_t value) {
        const std::string body = R"({"GetItems":[{"item_id":)" + std::to_string(itemId) + R"(,"value":)" +
                                 std::to_string(value) + "}]}";
        User().SetStageClearData(std::make_shared<const Selvora::VxModule::Database::StageClearData>(Parse(body)));
    }
    // No data, data without a list and an empty list all count as 0.
    static std::size_t HeldStageClearItems() {
        const auto held = User().StageClearData();
        return held && held->GetItems() ? held->GetItems()->size() : 0;
    }

    static int NuvelaDataLevel() {
        return Selvora::Scripts::Utility::NuvelaData::UserDataManager().LevelProperty().Value();
    }
    // Returns the first form value under that name. A missing field and an empty one both give an
    // empty string.
    static std::string Field(const qx::standin::LoggedRequest& request, const std::string& name) {
        for (const auto& [key, value] : request.form)
            if (key == name) return value;
        return "";
    }
    // Until the battle has moved on to the result scene.
    bool MoveToResultWithin(double seconds) {
        // Time is counted in pumps at sixty to the second, so 5 seconds allow 300 tries. The scene
        // is tested before each pump, so a battle that has already moved on costs nothing.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (SceneInfo::IsEqualScene(S::Selvora_Scenes_PuzzleResult, GetEngine().Scenes().GetActiveScene())) return true;
            Pump();
        }
        return false;
    }

    int staffId = 0;
    ui::EventSystem* pointer = nullptr;
    // Null until Enter, or a test's own lookup, has found the battle.
    P::LinkMatch* battle = nullptr;
};

// Follows one chain from the press to the blow: the drawer's stacks while it is held, then the
// damage, the emptied stack and the refill after the release.
TEST_F(PuzzleBattleTest, AChainThroughSideNeighboursOnTheSampleBoardDamagesTheEnemy) {
    ASSERT_TRUE(Enter());
    UntilPlaying();
    // (0, 2) even and (1, 2) odd stand side by side; (2, 2) is the next side neighbour; (2, 3) below it.
    const std::vector<P::Cell> chain{{0, 2}, {1, 2}, {2, 2}, {2, 3}};
    SetKinds(chain, 1);
    // These cells beside the chain get another kind, so none of them can join it and change the
    // damage.
    for (const P::Cell c : {P::Cell{0, 1}, P::Cell{1, 1}, P::Cell{1, 3}, P::Cell{3, 2}, P::Cell{3, 3}, P::Cell{0, 3}})
        At(c.x, c.y)->_type = 2;
    const float before = EnemyHp();
    P::Player* player = battle->CurrentPlayer();
    ASSERT_NE(player, nullptr);
    std::vector<P::Block*> blocks;
    for (const P::Cell c : chain) blocks.push_back(At(c.x, c.y));
    // Worked out before the press, while the chain's blocks still exist. The release destroys
    // them.
    const float expected = player->Attack()->Damage(nullptr, blocks)->Damage();
    Press(chain);
    EXPECT_EQ(battle->_drawer->StackBlock().size(), 4u);
    EXPECT_EQ(battle->_drawer->StackDot().size(), 4u);
    Release(chain.back());
    EXPECT_EQ(EnemyHp(), before - expected);
    // Without this the comparison above would also pass for a blow of 0.
    EXPECT_GT(expected, 0);
    EXPECT_TRUE(battle->_drawer->StackBlock().empty());
    EXPECT_TRUE(battle->TileLogic()->IsBlocksMoveToAnim());  // the chain's cells refill
}

// Drives one unbroken drag through every refusal and one step back, then lets go with two blocks
// held. Two are too few for a blow, so the enemy, the blocks and the turn must be as before.
TEST_F(PuzzleBattleTest, AChainOfTwoOnlyEndsAndLinksRefuseOtherKindsDistantBlocksAndRepeats) {
    ASSERT_TRUE(Enter());
    UntilPlaying();
    SetKinds({{0, 2}, {1, 2}, {2, 2}, {1, 3}}, 1);
    // (1, 1) touches the first block, so its kind is the one reason left for refusing it.
    SetKinds({{1, 1}}, 3);
    const float before = EnemyHp();
    const std::int32_t turn = battle->CurrentEnemy.Value()->Turn.Value();
    P::Block* first = At(0, 2);
    const engine::Vector3 scale = first->transform().localScale();

    // Chain is the length expected after the move. The steps build on one another, so their order
    // matters.
    struct Step {
        const char* Case;
        P::Cell Move;
        std::size_t Chain;
    };
    // From (0, 2): (1, 3) neighbours both (1, 2) and (0, 2), so the chain can come back by it to a
    // block it holds that is not the second-last.
    pointer->PointerDown(ScreenOf(0, 2));
    RunFrames(2);
    // The chain starts as (0, 2) alone and stays at 1 for the two refusals. It grows to 2 with (1,
    // 2) and to 3 with (1, 3), ignores the return to (0, 2), and drops (1, 3) when the drag goes
    // back to (1, 2).
    const Step steps[] = {{"another kind", {1, 1}, 1},
                          {"the same kind 140 away", {2, 2}, 1},
                          {"a side neighbour", {1, 2}, 2},
                          {"the one below it", {1, 3}, 3},
                          {"one already held, not the second-last", {0, 2}, 3},
                          {"back onto the second-last", {1, 2}, 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Case);
        pointer->PointerMove(ScreenOf(s.Move.x, s.Move.y));
        RunFrames(1);
        EXPECT_EQ(battle->_drawer->StackBlock().size(), s.Chain);
        EXPECT_EQ(battle->_drawer->StackDot().size(), s.Chain);
        // A line joins two blocks, so three blocks have two lines. Adding 1 on this side avoids
        // taking 1 from an unsigned size.
        EXPECT_EQ(battle->_drawer->StackLine().size() + 1, s.Chain);
    }
    Release({1, 2});
    EXPECT_EQ(EnemyHp(), before);
    // The same object in the cell shows that the block was not destroyed and replaced, and the
    // next two checks show that its selected look is undone.
    EXPECT_EQ(At(0, 2), first);
    EXPECT_EQ(first->transform().localScale().x, scale.x);
    EXPECT_FALSE(first->IsSelected());
    // A counted turn reaches the enemy with a delay of up to a second, as the last test of this
    // file shows, so an immediate check would prove nothing.
    RunFor(1.5);
    EXPECT_EQ(battle->CurrentEnemy.Value()->Turn.Value(), turn);
}

// Lets go of a valid chain while another part of the board is falling. The release must be kept
// and carried out later, neither lost nor handled at once.
TEST_F(PuzzleBattleTest, AReleaseWhileBlocksFallIsHandledOnTheFirstSettledFrame) {
    ASSERT_TRUE(Enter());
    UntilPlaying();
    SetKinds({{0, 5}, {1, 5}, {2, 5}}, 2);
    Press({{0, 5}, {1, 5}, {2, 5}});
    // A swap elsewhere is instant; a destroyed block far off makes the board fall for a while.
    battle->TileLogic()->DestroyBlocks({At(6, 6)}, {}, nullptr);
    const float before = EnemyHp();
    pointer->PointerUp(ScreenOf(2, 5));
    RunFrames(2);
    // The chain is still held and the enemy unhurt two frames after the finger went up, so the
    // release is waiting.
    EXPECT_EQ(battle->_drawer->StackBlock().size(), 3u);
    EXPECT_EQ(EnemyHp(), before);
    int frames = 0;
    while (battle->TileLogic()->IsBlocksMoveToAnim() && frames < 300) {
        RunFrames(1);
        ++frames;
    }
    // The loop ends on the frame in which the board settles; this one leaves room for the waiting
    // release to be handled.
    RunFrames(1);
    EXPECT_TRUE(battle->_drawer->StackBlock().empty());
    EXPECT_LT(EnemyHp(), before);
}

TEST_F(PuzzleBattleTest, AKillCountsAndTheNextEnemyEntersAtOnceAtTheNextLevelWhileTheClockRuns) {
    ASSERT_TRUE(Enter());
    UntilPlaying();
    // Kept to compare addresses. It is not dereferenced after the kill.
    P::Enemy* first = battle->CurrentEnemy.Value().Get();
    const int level = first->Level();
    EXPECT_EQ(level, NuvelaDataLevel());
    // With one point left, the blow of a plain chain of three is enough to kill.
    first->Hp().SetValue(1);
    SetKinds({{0, 5}, {1, 5}, {2, 5}}, 1);
    const float clock = battle->LimitTimer().CurrentTime();
    // Empties the log so that the defeat line found below must come from this kill.
    ClearLog();
    Chain({{0, 5}, {1, 5}, {2, 5}});
    EXPECT_EQ(battle->_defeatCount, 1);
    EXPECT_TRUE(LogContains("敵を倒した数：1"));
    P::Enemy* next = battle->CurrentEnemy.Value().Get();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_EQ(next->Level(), level + 1);
    EXPECT_GT(battle->LimitTimer().CurrentTime(), clock);
    // Its own obstruction timer: a swap turns a block into the obstruction within its period.
    int obstructions = 0;
    // Allows 360 frames, six seconds at sixty a second, and stops at the first obstruction found.
    for (int i = 0; i < 60 * 6 && obstructions == 0; ++i) {
        RunFrames(1);
        obstructions = static_cast<int>(battle->TileLogic()->FindBlocksWithType(6).size());
    }
    EXPECT_GT(obstructions, 0);
}

TEST_F(PuzzleBattleTest, TheStartWaitsForTheWaitFlagToSettleOnFalse) {
    auto& wait = Selvora::Scripts::Utility::NuvelaEvent::WaitEvent();
    // Raised before the scene loads, so the battle meets the flag already set.
    wait.SetValue(true);
    ASSERT_TRUE(Enter());
    RunFor(3);
    EXPECT_FALSE(battle->_gameSequence->IsGamingState());
    wait.SetValue(false);
    // Samples either side of the delay: no start 0.9 s after the flag drops, a start by 1.1 s. The
    // flag thus has to stay false for about a second.
    RunFor(0.9);
    EXPECT_FALSE(battle->_gameSequence->IsGamingState());
    RunFor(0.2);
    EXPECT_TRUE(battle->_gameSequence->IsGamingState());
}

TEST_F(PuzzleBattleTest, TheCountDownStartsOnceAtFiveSecondsAndTheTimeOutReportsSuccess) {
    ASSERT_TRUE(Enter());
    UntilPlaying();
    auto& text = *battle->UiView.TextAnime;
    // Counts over everything played so far, so a second start of the animation at any later point
    // would show as 2.
    auto countDowns = [&] { return std::count(text.Played().begin(), text.Played().end(), "CountDown"); };
    while (battle->LimitTimer().RemainingTime() > 5.05f) RunFrames(1);
    // The loop above stops just under 5.05 s, before the threshold. The next 0.1 s crosses it and
    // leaves about 4.95 s.
    EXPECT_EQ(countDowns(), 0);
    ClearLog();
    // The five voices one after another, 1 s apart from the start; the sample catalogue lacks
    // them, so each is logged in its place.
    const auto voices = [&] {
        return std::count_if(LogLines().begin(), LogLines().end(), [](const engine::LogEntry& e) {
            return e.Text.find("a count-down voice is missing") != std::string::npos;
        });
    };
    RunFor(0.1);
    EXPECT_EQ(countDowns(), 1);
    // About 4.95 s are left and the text still reads 05, so the display does not cut off the
    // fraction.
    EXPECT_EQ(battle->UiView.TxtLimitTime->text(), "05");
    // The first voice is due at once, so the count is checked before each second passes: 1
    // straight away, 2 a second later, and 5 after four seconds.
    for (int second = 1; second <= 5; ++second) {
        SCOPED_TRACE(second);
        EXPECT_EQ(voices(), second);
        RunFor(1.0);
    }
    EXPECT_EQ(voices(), 5);
    // A leftover count that the battle has to replace with its own 0. Reading it back with a
    // default of -1 tells a stored 0 from a missing key.
    engine::PlayerPrefs::SetInt(PrefKey::PuzzleDefeatCount, 9);
    UntilReported(1);
    EXPECT_EQ(countDowns(), 1);
    EXPECT_EQ(text.Played().back(), "TimeUp");
    EXPECT_TRUE(battle->_gameSequence->IsCurrentState(P::GameSequence::GameEnum::Result));
    EXPECT_EQ(battle->UiView.TxtLimitTime->text(), "00");
    EXPECT_EQ(Field(LogAt(ClearPath).front(), "value"), "0");
    EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{"Time Over"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::PuzzleDefeatCount, -1), 0);
    EXPECT_TRUE(MoveToResultWithin(5));
    // Checked again after the scene change, so a second report sent on the way out would be
    // noticed.
    EXPECT_EQ(Cleared(), 1u);
}

// Starts with a count of 7 and an item held from before. Once its report is refused, the battle
// must clear both, or the result scene would show rewards that were not won.
TEST_F(PuzzleBattleTest, ARefusedReportMovesOnWithNoCountAndNoItemsOfAnEarlierBattle) {
    engine::PlayerPrefs::SetInt(PrefKey::PuzzleDefeatCount, 7);
    HoldStageClear(1, 70);
    ASSERT_TRUE(Enter());
    UntilPlaying();
    battle->_defeatCount = 5000;  // more than the server takes from one battle
    ExitThroughPause();
    Until([&] { return Screen("ConfirmScreen") != nullptr; });
    // The refusal is shown first, and the battle stays in its scene until the dialog is confirmed.
    EXPECT_FALSE(InResultScene());
    CloseConfirm();
    EXPECT_TRUE(MoveToResultWithin(5));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKey::PuzzleDefeatCount, -1), 0);
    EXPECT_EQ(HeldStageClearItems(), 0u);
    EXPECT_TRUE(Dialogs("NoticeScreen").empty());
}

TEST_F(PuzzleBattleTest, AReportLostAfterTheTimeOutWaitsInResultAndALaterExitSendsItAgain) {
    using Kind = qx::standin::Fault::Kind;
    ASSERT_TRUE(Enter());
    UntilPlaying();
    // Five failures in a row, to outlast the tries made before the report is given up.
    Server().Script(ClearPath, std::vector<qx::standin::Fault>(5, Kind::Http500));
    Until([&] { return battle->ReportState() == P::LinkMatch::Report::Failed || Screen("ConfirmScreen") != nullptr; },
          std::chrono::seconds(60));
    // Error dialogs may come up between tries, so each is confirmed as it appears until the battle
    // itself marks the report as failed.
    while (battle->ReportState() != P::LinkMatch::Report::Failed) {
        if (Screen("ConfirmScreen") != nullptr) CloseConfirm();
        Pump();
    }
    EXPECT_TRUE(battle->_gameSequence->IsCurrentState(P::GameSequence::GameEnum::Result));
    const float clock = battle->LimitTimer().CurrentTime();
    RunFor(2);
    EXPECT_EQ(battle->LimitTimer().CurrentTime(), clock);
    EXPECT_FALSE(InResultScene());
    // The number of failed tries is not fixed here, so it is taken as the base for the check that
    // the later exit sends exactly one more.
    const std::size_t sent = Cleared();
    Server().Script(ClearPath, {});
    ExitThroughPause();
    Until([&] { return !Dialogs("NoticeScreen").empty(); });
    EXPECT_EQ(Cleared(), sent + 1);
    EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{"Time Over"});
    EXPECT_TRUE(MoveToResultWithin(5));
}

TEST_F(PuzzleBattleTest, AnExitBeforeAnyKillReportsNoneOnceWhateverExitsAndTimeOutsFollow) {
    ASSERT_TRUE(Enter());
    UntilPlaying();
    // The delayed answer keeps the report under way long enough for the time-out and the further
    // exits to arrive meanwhile.
    Server().Script(ClearPath, {qx::standin::Fault::Delayed(std::chrono::milliseconds(1500))});
    ExitThroughPause();
    const float clock = battle->LimitTimer().CurrentTime();
    // While the report is out: the clock stands, and a time-out and more exits send nothing more.
    for (int i = 0; i < 20; ++i) Pump();
    EXPECT_EQ(battle->LimitTimer().CurrentTime(), clock);
    battle->PuzzleEvent->TimeOutEvent.Publish(rx::Unit{}, true);
    battle->PuzzleEvent->ExitEvent.Publish(rx::Unit{}, true);
    ExitThroughPause();
    UntilReported(1);
    // The answer is in by now, so the next exit tests the other side: a finished report must not
    // be sent again either.
    for (int i = 0; i < 30; ++i) Pump();
    battle->PuzzleEvent->ExitEvent.Publish(rx::Unit{}, true);
    for (int i = 0; i < 30; ++i) Pump();
    // Fatal on purpose, because the next line takes the first logged request.
    ASSERT_EQ(Cleared(), 1u);
    EXPECT_EQ(Field(LogAt(ClearPath).front(), "value"), "0");
    EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{"Time Over"});
    EXPECT_TRUE(MoveToResultWithin(5));
    EXPECT_EQ(Cleared(), 1u);
}

TEST_F(PuzzleBattleTest, ThePauseFreezesRefillClockShakeSwapsAndInputAndContinueResumesThem) {
    ASSERT_TRUE(Enter());
    UntilPlaying();
    // Leaves a hole for the refill to work on. It must still be there after the pause; y grows
    // downwards, so once the column falls the gap is at (3, 0), and that cell must be filled at
    // the end.
    battle->TileLogic()->DestroyBlocks({At(3, 6)}, {}, nullptr);
    battle->FShakingScreen = 3;
    Pause().Show();
    RunFrames(1);
    const float clock = battle->LimitTimer().CurrentTime();
    const auto obstructions = battle->TileLogic()->FindBlocksWithType(6).size();
    SetKinds({{0, 5}, {1, 5}, {2, 5}}, 2);
    Press({{0, 5}, {1, 5}, {2, 5}});
    RunFor(6);  // past the first enemy's swap period
    EXPECT_EQ(battle->LimitTimer().CurrentTime(), clock);
    EXPECT_EQ(At(3, 6), nullptr);
    EXPECT_EQ(battle->FShakingScreen, 3);
    EXPECT_EQ(battle->TileLogic()->FindBlocksWithType(6).size(), obstructions);
    EXPECT_TRUE(battle->_drawer->StackBlock().empty());
    // The finger is lifted before play goes on, so the ignored drag cannot carry over into the
    // resumed battle.
    pointer->PointerUp(ScreenOf(2, 5));
    Pause().Continue();
    RunFor(1);
    EXPECT_GT(battle->LimitTimer().CurrentTime(), clock);
    EXPECT_LT(battle->FShakingScreen, 3);
    EXPECT_NE(At(3, 0), nullptr);
    EXPECT_EQ(battle->UiView.Panel->transform().localPosition().z, 0);
}

TEST_F(PuzzleBattleTest, WithoutAPlayerTheBattleGoesBackToTheStaffChoice) {
    // Covers a missing key and a key that names nobody held. The second pass starts from the staff
    // choice reached by the first.
    for (const bool keyStored : {false, true}) {
        SCOPED_TRACE(keyStored ? "a staff member no longer held" : "no staff member chosen");
        if (keyStored)
            engine::PlayerPrefs::SetInt(PrefKey::PuzzleSelectStaffID, 987654);
        else
            engine::PlayerPrefs::DeleteKey(PrefKey::PuzzleSelectStaffID);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Puzzle));
        bool back = false;
        for (int i = 0; i < 300 && !back; ++i) {
            RunFrames(1);
            back = SceneInfo::IsEqualScene(S::Selvora_Scenes_PuzzleStaffSelect, GetEngine().Scenes().GetActiveScene());
        }
        EXPECT_TRUE(back);
        // Leaving in this way must not count as a finished battle.
        EXPECT_TRUE(LogAt(ClearPath).empty());
    }
}

// A battle handed its own stage settings runs in turn mode, where players can lose.
TEST_F(PuzzleBattleTest, InTurnModeTheGameOverDialogRetriesOnYesAndExitsOnNo) {
    // Handing over stage settings is what selects turn mode. The time limit is off and the stage
    // count on, so the battle ends here through the player's points and not the clock.
    P::StageArgument stage;
    stage.MaxStage = 3;
    stage.TimeLimit = 60;
    stage.UseTimeLimit = false;
    stage.UseStageCount = true;
    // The test keeps its share of the player, so it can check after the retry that the points are
    // back at 10.
    auto player = std::make_shared<P::Player>();
    player->SetMaxHp(10);
    player->Hp().SetValue(10);
    stage.Players = {player};
    // The move goes straight to the navigator because it carries the stage as its argument. A
    // change in this count is the sign of arrival.
    const int before = arrivals_;
    Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_Puzzle),
                                                  lang::Object::Make(stage),
                                                  Dravo::Procedure::Scene::NavigateOption::UnloadThis);
    for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
    RunFrames(1);
    battle = engine::FindObjectOfType<P::LinkMatch>();
    ASSERT_NE(battle, nullptr);
    for (int i = 0; i < 600 && !Playing(); ++i) RunFrames(1);
    ASSERT_TRUE(Playing());
    EXPECT_EQ(battle->CurrentEnemy.Value()->Level(), 1);  // a given stage starts its levels at 1

    // Brings the player to 0 points, waits for the dialog, answers it and waits until it has
    // closed, so that a second call cannot pick up the first dialog.
    auto answer = [&](bool yes) {
        ClearLog();
        battle->CurrentPlayer()->Hp().SetValue(0);
        Until([&] { return Screen("YesNoScreen") != nullptr; });
        EXPECT_TRUE(LogContains("コール!"));
        EXPECT_TRUE(battle->_gameSequence->IsCurrentState(P::GameSequence::GameEnum::GameOver));
        RunFrames(15);  // a dialog listens to its buttons a moment after it shows
        auto* dialog = dynamic_cast<Dravo::URP::DIalog::IYesNo*>(Screen("YesNoScreen"));
        ASSERT_NE(dialog, nullptr);
        (yes ? dialog->OkButton() : dialog->NoButton())->onClick().Invoke();
        Until([&] { return Screen("YesNoScreen") == nullptr; }, std::chrono::seconds(5));
        RunFrames(2);
    };
    // Yes has to come first: it returns to play, whereas No ends the battle and sends the report.
    answer(true);
    EXPECT_TRUE(battle->_gameSequence->IsGamingState());
    EXPECT_TRUE(battle->_puzzleSequence->IsCurrentState(P::PuzzleSequence::GameEnum::Play));
    EXPECT_EQ(player->Hp().Value(), 10);
    answer(false);
    Until([&] { return !Dialogs("NoticeScreen").empty(); });
    EXPECT_EQ(Cleared(), 1u);
}

// Kinds 5 and 6 clear like any chain of three but deal no damage. The cleared blocks and the
// passing turn show that the chain was accepted and not merely dropped.
TEST_F(PuzzleBattleTest, AChainOfTheKindsThatDoNotAttackIsDestroyedAndCountsATurnWithoutABlow) {
    ASSERT_TRUE(Enter());
    UntilPlaying();
    for (const int kind : {5, 6}) {
        SCOPED_TRACE(kind);
        // The first pass leaves the board refilling, so the second has to wait until it can play
        // again.
        UntilPlaying();
        SetKinds({{0, 5}, {1, 5}, {2, 5}}, kind);
        // A handle turns false once its block is destroyed, so it can be tested after the release
        // where a raw pointer could not.
        std::vector<engine::Handle<P::Block>> chain{At(0, 5), At(1, 5), At(2, 5)};
        int blows = 0;
        // Listening for the attack itself also catches a blow of 0, which the enemy's points would
        // not reveal.
        auto heard = battle->PuzzleEvent->PlayerAttackEvent.ReceiveAsObservable().Subscribe([&](const auto&) { ++blows; });
        auto& enemy = *battle->CurrentEnemy.Value();
        // A known start value. The turn still reads 3 right after the release and 2 a second
        // later, so it is counted with a delay.
        enemy.Turn.SetValue(3);
        const float hp = EnemyHp();
        Chain({{0, 5}, {1, 5}, {2, 5}});
        for (const auto& block : chain) EXPECT_FALSE(block);
        EXPECT_EQ(blows, 0);
        EXPECT_EQ(EnemyHp(), hp);
        EXPECT_EQ(enemy.Turn.Value(), 3);
        RunFor(1.0);
        EXPECT_EQ(enemy.Turn.Value(), 2);
    }
}

}  // namespace
}  // namespace Content::MiniGames::Puzzle
