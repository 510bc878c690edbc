#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "framework/presentation/dialog/screens/YesNo.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/data/shared/PrefKey.h"
#include "game/server/apis/Api.h"
#include "game/server/apis/users/AddUserRequest.h"
#include "game/server/response/UserAllResponse.h"
#include "game/story/commands/TutorialWorkSteps.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/game/server/support/StandinLink.h"
#include "tests/game/story/commands/ClubCommandFixture.h"
#include "tests/game/story/commands/TutorialScreensFixture.h"
#include "tools/standin/routes/Rules.h"

namespace Selvora::Scripts::Scenario {
namespace {

using Testing::StaffScene;
using Utility::NuvelaData;
using Settings::PrefKey;
namespace Db = VxModule::Database;

// The tutorial's work and puzzle steps on the stand-in screens, against a stand-in server on
// loopback: a fresh account made by the tutorial's own add-user call (the first staff member,
// the time-saving item and the money of work 1), the engine's clock shared with the server's.
class TutorialWorkStepsTest : public Testing::ClubCommandTest {
protected:
    void SetUp() override {
        ClubCommandTest::SetUp();
        // Installed after the scripted one, so the API manager binds this one when it is made.
        link_.Start({});
        // Has to be in place before MakeAccount, which takes the new player's character from the
        // first master entry.
        NuvelaData::MasterDataManager().SetMaster(std::make_shared<const Db::MasterData>(
            Dravo::Json::JsonNode::Parse(ReadFile(QX_SAMPLE_MASTER_JSON))));
        manager->_tutorialTapTarget = std::make_shared<const engine::Template>(
            "UI/TapTarget", [](engine::GameObject& root) { root.AddComponent<ui::RectTransform>(); });
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
        canvas->AddComponent<ui::GraphicRaycaster>();
        canvas->AddComponent<ui::RectTransform>()->SetSizeDelta({1080, 1920});
        input = &engine::GameObject::Create("InputManager");
        scenarioUi = &engine::GameObject::Create("ScenarioUi");
        Dravo::Di::DiExtends::GetManager<ScenarioManager>(nullptr).GetScenarioEngine().SetScenarioComponent(
            std::make_shared<ScenarioComponent>(nullptr, nullptr, nullptr, nullptr, scenarioUi));
        // Sets the server to the engine's time before the account is made, so that times written
        // by the server fit the client's clock.
        link_.Server().WithWorld([this](qx::standin::World& world) {
            world.utcNowSeconds =
                std::chrono::duration_cast<std::chrono::seconds>(GetEngine().UtcNow().time_since_epoch()).count();
        });
        // Comes last because it needs the running server, the master data and the server time set
        // above.
        MakeAccount();
    }
    void TearDown() override {
        // The component holds a plain pointer to scenarioUi, so it is taken out before the base
        // teardown. The server is stopped before that teardown too.
        Dravo::Di::DiExtends::GetManager<ScenarioManager>(nullptr).GetScenarioEngine().SetScenarioComponent(nullptr);
        link_.Stop();
        ClubCommandTest::TearDown();
    }

    static std::string ReadFile(const char* path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    template <class Done>
    void Until(Done done) {
        // Waits at most 20 s for the condition. Callers that depend on the result assert it again
        // afterwards, as MakeAccount does with the number of values.
        link_.Until(done, std::chrono::seconds(20), 5);
    }
    // Until the client has ended `count` calls at that path.
    void UntilAnswered(const std::string& path, std::size_t count) {
        // Reads the client's log and not the server's, since a request can reach the server before
        // the client has dealt with the answer. The count is a total for the test: a second call
        // at the same path is awaited with 2.
        Until([&] { return qx::testing::StandinLink::Ended(LogLines(), path) >= count; });
    }
    std::vector<qx::standin::LoggedRequest> Posts(const std::string& path) const { return link_.LogAt(path); }
    static std::string Field(const qx::standin::LoggedRequest& post, const std::string& key) {
        for (const auto& [k, v] : post.form)
            if (k == key) return v;
        // A marker that a missing field returns, so it is not mistaken for an empty value or for
        // "0".
        return "<none>";
    }

    void MakeAccount() {
        const auto characters = NuvelaData::MasterDataManager().Data()->Characters();
        ASSERT_TRUE(characters && !characters->empty());
        qx::testing::Received<VxModule::Network::Response::UserAllResponse> made;
        // The subscription is kept in a local until the answer is in. `made` is declared before it
        // and so is destroyed after it.
        auto subscription = made.Subscribe(
            Dravo::Di::DiExtends::GetManager<VxModule::Network::Apis::Api>(nullptr).Provided().User().AddUserAsObservable(
                VxModule::Network::Apis::Users::AddUserRequest("Tester", characters->front().ID(), "ja")));
        Until([&] { return made.Ended(); });
        ASSERT_EQ(made.values.size(), 1u);
        const auto& answer = made.values.front();
        ASSERT_TRUE(answer.IsSuccess() && answer.UserData());
        auto& user = NuvelaData::UserDataManager();
        // From here on the client's stored identity and its user data describe the same player
        // that the server just created.
        engine::PlayerPrefs::SetInt(PrefKey::UserId, answer.UserData()->ID());
        engine::PlayerPrefs::SetString(PrefKey::UserUid, answer.UserData()->Uid().value_or(""));
        Utility::NuvelaExtensions::SetUserData(user, answer.UserData());
        user.SetUserItemData(answer.UserItemData());
        user.SetUserStaffData(answer.UserStaffData());
        userId = answer.UserData()->ID();
        const auto staffs = user.UserStaffData();
        // Exactly one staff member is required, because firstStaff and FirstStaffAtWork both refer
        // to the front entry of the list.
        ASSERT_TRUE(staffs && staffs->UserStaffs() && staffs->UserStaffs()->size() == 1u);
        firstStaff = staffs->UserStaffs()->front().StaffID();
    }

    // Changes the player's account on the server and gives the client its staff and works as
    // they then stand, as a download would.
    void ChangeWorld(const std::function<void(qx::standin::World&, qx::standin::Account&)>& change) {
        std::string staffs, works;
        // The texts are made inside the callback and parsed after it, so the client's objects are
        // built from copies and share nothing with the server's world.
        link_.Server().WithWorld([&](qx::standin::World& world) {
            // MakeAccount must have succeeded, since the account is looked up by the userId it
            // stored.
            qx::standin::Account& account = *world.Find(userId);
            // An empty function is allowed; the call then just brings the client up to date.
            if (change) change(world, account);
            staffs = boost::json::serialize(boost::json::object{{"UserStaffs", account.data.at("UserStaffs")}});
            works = boost::json::serialize(boost::json::object{{"UserWorks", account.data.at("UserWorks")}});
        });
        auto& user = NuvelaData::UserDataManager();
        user.SetUserStaffData(
            std::make_shared<const Db::Users::UserStaffData>(Dravo::Json::JsonNode::Parse(staffs)));
        user.SetUserWorkData(std::make_shared<const Db::Users::UserWorkData>(Dravo::Json::JsonNode::Parse(works)));
    }
    // Work 1 released; the first staff member at it from `start` to `end` seconds from now (none:
    // idle).
    void FirstStaffAtWork(std::optional<std::pair<std::int64_t, std::int64_t>> times) {
        ChangeWorld([&](qx::standin::World& world, qx::standin::Account& account) {
            auto& works = account.data.at("UserWorks").as_array();
            // Added when the list is empty, so calling this again does not make a second entry.
            if (works.empty()) works.push_back({{"ID", 1}, {"WorkID", 1}, {"ReleaseCount", 1}});
            auto& staff = account.data.at("UserStaffs").as_array().front().as_object();
            // The 1 is the ID of the work entry added above, and 0 marks the staff member as idle.
            // The times are offsets from the server's present: (-60, 30) is work that began a
            // minute ago and has half a minute left.
            staff["UserWorkID"] = times ? 1 : 0;
            staff["StartDays"] = times ? qx::standin::rules::JapanTimeText(world, times->first) : "";
            staff["EndDays"] = times ? qx::standin::rules::JapanTimeText(world, times->second) : "";
        });
    }

    // The rows in `more` follow the final text row, so a test can add labels that a step may jump
    // to.
    void PlayTarget(const std::string& target, const std::string& more = "") {
        Play("TapTarget\t" + target + "\nText\t\t\t\tafter\n" + more);
    }
    bool Waiting() { return play->IsWaitingCustomInput(); }
    static engine::GameObject* Pointer() { return engine::GameObject::Find("TapTarget"); }
    // The pointer sits on that object: its child, or moved under the scenario UI at its place.
    ::testing::AssertionResult PointsAt(const std::string& name) {
        // Compares world positions instead of parents, so one check covers both placements of the
        // pointer. The tolerance of 0.01 absorbs rounding, and a missing target or pointer gets
        // its own message.
        engine::GameObject* target = engine::GameObject::Find(name);
        engine::GameObject* pointer = Pointer();
        if (target == nullptr || pointer == nullptr)
            return ::testing::AssertionFailure() << "no " << (target == nullptr ? name : "pointer");
        const auto at = pointer->transform().position();
        const auto want = target->transform().position();
        if (std::abs(at.x - want.x) > 0.01f || std::abs(at.y - want.y) > 0.01f)
            return ::testing::AssertionFailure() << "the pointer is not on " << name;
        return ::testing::AssertionSuccess();
    }
    ui::Button* ButtonOf(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object != nullptr ? object->GetComponent<ui::Button>() : nullptr;
    }
    // Objects already marked for destruction are left out, so that steps which have been dropped
    // do not count as live.
    int Anchors() {
        int count = 0;
        for (auto* object : engine::FindObjectsOfType<engine::Transform>())
            count += object->gameObject().name() == "disposeObject" && !object->gameObject().isDestroyPending();
        return count;
    }
    std::string FirstDispatch() const {
        return R"({"Dispatch" : [{"StaffID":)" + std::to_string(firstStaff) + R"(,"WorkID":1}]})";
    }

    // "GetFirstWork" all the way: work 1 bought with money.
    void BuyFirstWork() {
        auto& screen = Testing::WorkScene::Create(*canvas);
        PlayTarget("GetFirstWork");
        Step(6);
        ASSERT_TRUE(PointsAt("WorkListRow(Clone)"));
        Tap(ButtonOf("WorkListRow(Clone)"));
        Step(6);
        ASSERT_TRUE(PointsAt("btnEnter")) << "the row's own handling opened its panel";
        Tap(ButtonOf("btnEnter"));
        UntilAnswered("api/works/buy", 1);
        EXPECT_EQ(screen.purchases, 0) << "the screen's own purchase is off";
        engine::Destroy(&screen.gameObject());
        Step(2);
    }

    // Lets the link move the engine on by one frame at a time while a test waits for the server.
    qx::testing::StandinLink link_{[this] { Step(1); }};
    engine::GameObject* canvas = nullptr;
    engine::GameObject* input = nullptr;
    engine::GameObject* scenarioUi = nullptr;
    std::int64_t userId = 0;
    std::int32_t firstStaff = 0;
};

TEST_F(TutorialWorkStepsTest, PuzzleStaffSelectSendsStaffZeroWhenNothingIsStoredAndStartsAgainAfterARefusal) {
    // Despite its name, `screen` is the selector's battle button, the second object that the
    // pointer visits.
    auto& screen = *Testing::PuzzleStaffSelector::Create(*canvas).battle;
    PlayTarget("PuzzleStaffSelect");
    Step(6);
    engine::GameObject* row = engine::GameObject::Find("PuzzleStaffListRow(Clone)");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(Pointer()->transform().parent(), &row->transform()) << "not moved under the scenario UI";
    EXPECT_FALSE(input->activeSelf());
    ui::Toggle* toggle = row->GetComponent<ui::Toggle>();

    ui::EventSystem::current()->Tap(toggle->gameObject());
    Step(6);
    EXPECT_TRUE(toggle->isOn());
    ASSERT_EQ(Pointer()->transform().parent(), &screen.transform()) << "the pointer moved to the battle button";
    EXPECT_FLOAT_EQ(Pointer()->transform().localScale().y, -0.75f) << "mirrored";
    // Removed after the row was picked, so the tap on the battle button finds no stored staff and
    // the request goes out with 0.
    engine::PlayerPrefs::DeleteKey(PrefKey::PuzzleSelectStaffID);
    Tap(&screen);
    UntilAnswered("api/puzzle_games/game_start", 1);
    ASSERT_EQ(Posts("api/puzzle_games/game_start").size(), 1u);
    EXPECT_EQ(Field(Posts("api/puzzle_games/game_start")[0], "staff_id"), "0");
    EXPECT_TRUE(Waiting()) << "the server refused staff 0";
    // The refusal's dialog is closed first; the step is then expected back at the staff row, not
    // at the battle button where it failed.
    CloseTopDialog();
    Step(6);
    EXPECT_EQ(Pointer() != nullptr ? Pointer()->transform().parent() : nullptr, &row->transform())
        << "the whole step again";
    EXPECT_EQ(Anchors(), 1) << "the first start's steps are dropped";

    ui::EventSystem::current()->Tap(toggle->gameObject());
    Step(6);
    // Now a staff member that the account owns is stored, so the server can accept the second
    // start.
    engine::PlayerPrefs::SetInt(PrefKey::PuzzleSelectStaffID, firstStaff);
    Tap(&screen);
    // Two in total, the refused start included. If the handler of the first round were still
    // attached, this single tap would send two requests and make it three.
    UntilAnswered("api/puzzle_games/game_start", 2);
    const auto posts = Posts("api/puzzle_games/game_start");
    ASSERT_EQ(posts.size(), 2u) << "one start per tap";
    EXPECT_EQ(Field(posts[1], "staff_id"), std::to_string(firstStaff));
    EXPECT_TRUE(Shown("after"));
    EXPECT_TRUE(input->activeSelf());
}

// The time-saving step's two ends: the item popup closing, and the watched work ending while the
// row stands, which also jumps to "Tutorial_CompleteWork", whose first row waits for a back button.
class TutorialUseTimeSmoothTest : public TutorialWorkStepsTest {
protected:
    // Brings the step to the point where the item popup is open and the pointer is on its button.
    // A failed ASSERT in here leaves this helper but not the calling test.
    void Open() {
        // The work has 30 s left, so a test can end it by moving the clock. It is set before the
        // staff screen is created, so the screen starts with a staff member at work.
        FirstStaffAtWork(std::make_pair(-60, 30));
        screen = &StaffScene::Create(*canvas);
        // The extra rows give the scenario the label that the step jumps to. They begin with a
        // target that waits, so a stray release of the wait would show up as the text "completed".
        PlayTarget("UseTimeSmooth", "*Tutorial_CompleteWork\nTapTarget\tBackButton\nText\t\t\t\tcompleted\n");
        Step(6);
        ASSERT_TRUE(PointsAt("StaffListRow(Clone)"));
        Tap(ButtonOf("StaffListRow(Clone)"));
        Step(12);
        ASSERT_NE(engine::GameObject::Find("StaffUseItemDetail(Clone)"), nullptr);
        ASSERT_TRUE(PointsAt("btnChange"));
        EXPECT_EQ(ButtonOf("StaffListRow(Clone)")->GetComponent<ui::Image>()->raycastTarget(), false)
            << "only the use button takes taps";
        EXPECT_TRUE(Waiting());
    }
    bool JumpedToCompleteWork() const {
        // Looks in the engine's event record, because the new label starts with a wait and puts no
        // text on the screen that could prove the jump.
        for (const auto& e : play->Record())
            if (e.What == scenario::PlayEvent::Kind::Jump && e.Text == "Tutorial_CompleteWork") return true;
        return false;
    }
    StaffScene* screen = nullptr;
};

TEST_F(TutorialUseTimeSmoothTest, TheWorkEndingWithThePopupOpenJumpsAndThePopupsCloseReleasesNothingMore) {
    Open();
    // Moves the clock 40 s on, 10 s past the end of the work, while the popup is still open.
    GetEngine().SetUtcNow(GetEngine().UtcNow() + std::chrono::seconds(40));
    Until([&] { return JumpedToCompleteWork(); });
    ASSERT_TRUE(JumpedToCompleteWork());
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_TRUE(input->activeSelf());
    // Gives the popup's countdown time to close it. That is the step's second end and must release
    // nothing, because the first has already moved the scenario to a new label with a wait of its
    // own.
    Step(40);
    EXPECT_EQ(engine::GameObject::Find("StaffUseItemDetail(Clone)"), nullptr) << "its countdown closed it";
    EXPECT_TRUE(Waiting()) << "the new label's wait holds";
    EXPECT_FALSE(Shown("completed"));
    // The jump left the first label for good, so the text row behind its target must stay unseen.
    EXPECT_FALSE(Shown("after"));
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
