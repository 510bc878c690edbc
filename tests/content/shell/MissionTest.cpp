#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/shell/Missions.h"
#include "game/data/users/UserOrderMissionData.h"
#include "game/shell/mission/MissionScene.h"
#include "game/shell/mission/OrderMissionRows.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "tests/content/kit/ChromeFixture.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Shell {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Ui = Selvora::Scripts::Ui;

// Works without a server: master and states are written straight into the client's stores. Rows()
// and the helpers built on it read the live scene, so they tell something only after MoveTo and at
// least one frame.
class MissionTest : public ChromeFixture {
protected:
    // Missions 1..count, each "Mission <id>", with rewards of the given rows.
    void SetMissions(int count, std::vector<std::string> rewards = {}) {
        // A count of 0 gives an empty mission table. Item 1 and staff member 7 are in the master
        // every time, so a reward row may name them without further setup.
        std::vector<std::string> missions;
        for (int id = 1; id <= count; ++id)
            missions.push_back(R"({"ID":)" + std::to_string(id) + R"(,"Description":"Mission )" +
                               std::to_string(id) + R"("})");
        SetMaster({{"OrderMissions", std::move(missions)},
                   {"OrderMissionItems", std::move(rewards)},
                   {"Items", {R"({"ID":1,"Name":"Ticket","ImageID":"item_001"})"}},
                   {"Staffs", {R"({"ID":7,"Name":"Aki","ImageID":"staff_002"})"}}});
    }
    // States as "id:flag"; flag -1 is received.
    static void SetStates(const std::vector<std::pair<int, int>>& states) {
        // The row's own ID is its position in the list, not the mission's number. SetStates({{3,
        // -1}}) yields one row with ID 1, OrderMissionID 3 and ReceiptFlg -1. An empty list yields
        // an empty array, which stands for a player with no states.
        std::string json = R"({"UserOrderMissions":[)";
        for (std::size_t i = 0; i < states.size(); ++i)
            json += (i ? "," : "") + std::string(R"({"ID":)") + std::to_string(i + 1) +
                    R"(,"OrderMissionID":)" + std::to_string(states[i].first) + R"(,"ReceiptFlg":)" +
                    std::to_string(states[i].second) + "}";
        json += "]}";
        // Replaces the whole set, so nothing of an earlier case's states carries over.
        User().SetUserOrderMissionData(std::make_shared<const Db::Users::UserOrderMissionData>(Parse(json)));
    }
    // A copy of what one row shows, so a test can hold it after the scene has changed.
    struct Row {
        std::string title;
        bool open;
        bool receiptEnabled;
    };
    // Returns the rows in child order, which is the order on screen that the tests rely on.
    // Without a Mission scene the result is empty rather than a failure, so a test that indexes
    // into it asserts the size first.
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        auto* scene = engine::FindObjectOfType<Selvora::Scripts::Scene::MissionScene>();
        if (scene == nullptr) return rows;
        auto& list = *scene->transform().Find("Contents");
        for (std::int32_t i = 0; i < list.childCount(); ++i) {
            auto& child = list.GetChild(i);
            // IsOpen() is the value read back from the row, which is the opposite of the value
            // last given to SetIsOpen(); the test of that pair below pins this down.
            auto* row = child.GetComponent<Ui::OrderMissionRow>();
            rows.push_back({child.Find("Title")->GetComponent<ui::RichText>()->text(), row->IsOpen(),
                            child.Find("ReceiptButton")->GetComponent<ui::Button>()->interactable()});
        }
        return rows;
    }
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const Row& row : Rows()) titles.push_back(row.title);
        return titles;
    }
    // Both ends are included: Names(2, 11) is ten titles, "Mission 2" to "Mission 11".
    static std::vector<std::string> Names(int from, int to) {
        std::vector<std::string> names;
        for (int id = from; id <= to; ++id) names.push_back("Mission " + std::to_string(id));
        return names;
    }
};

TEST_F(MissionTest, TenUnreceivedMissionsInMasterOrderOnlyTheFirstOpen) {
    struct Case {
        const char* name;
        int missions;
        std::vector<std::pair<int, int>> states;
        std::vector<std::string> titles;
    };
    // Missions 1, 2 and 4 to 11: ten titles again, with the gap where the received one was.
    std::vector<std::string> skipThird = Names(1, 2);
    for (const auto& n : Names(4, 11)) skipThird.push_back(n);
    // The limit of ten applies after received missions are dropped. With twelve missions and the
    // first received, eleven remain and 2 to 11 are shown, so 12 is cut off. Mission 2 has flag 1
    // there and stays, as only -1 removes a row. With eleven missions and the third received
    // exactly ten are left and none is cut.
    const Case cases[] = {
        {"twelve, no states", 12, {}, Names(1, 10)},
        {"first received", 12, {{1, -1}, {2, 1}}, Names(2, 11)},
        {"third received", 11, {{3, -1}}, skipThird},
        {"empty table", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Master and states are both replaced before the move, because the scene takes its rows
        // from them.
        SetMissions(c.missions);
        SetStates(c.states);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Mission));
        RunFrames(1);
        EXPECT_EQ(Titles(), c.titles);
        const auto rows = Rows();
        // The comparison covers both sides at once: row 0 must be open and every later row closed.
        // For the empty table the loop does not run, and the title check alone decides.
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].open, i == 0) << i;
        // Going back to Home makes the next case enter the Mission scene anew instead of finding
        // itself there already.
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
}

// A player taps the open row's button: no other row lies over it, and the covered rows' buttons
// take no taps.
TEST_F(MissionTest, TheOpenRowsButtonTakesTapsAndTheCoveredOnesDoNot) {
    // Created before the move and kept across the scene load, so the pointer in `events` is still
    // good once the Mission scene is up.
    auto& system = engine::GameObject::Create("EventSystem");
    system.DontDestroyOnLoad();
    auto* events = system.AddComponent<ui::EventSystem>();
    SetMissions(3);
    // All three missions get a state, so a button that is not reached cannot be explained by a
    // mission without one.
    SetStates({{1, 1}, {2, 1}, {3, 1}});
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Mission));
    RunFrames(2);
    auto* scene = engine::FindObjectOfType<Selvora::Scripts::Scene::MissionScene>();
    ASSERT_NE(scene, nullptr);
    auto& list = *scene->transform().Find("Contents");
    ASSERT_EQ(list.childCount(), 3);
    for (std::int32_t i = 0; i < list.childCount(); ++i) {
        // Probe reports whether a tap at the button would arrive there. Expecting it for row 0 and
        // refusing it for the others checks both halves of the rule in one line, and Describe()
        // puts the probe's account in the failure text.
        const ui::TapResult probe = events->Probe(list.GetChild(i).Find("ReceiptButton")->gameObject());
        EXPECT_EQ(probe.reached(), i == 0) << i << ": " << probe.Describe();
    }
}

TEST_F(MissionTest, OnlyAMissionWithAnOpenStateCanBeReceipted) {
    SetMissions(3);
    // Flags 1 and 0 both count as an open state. Mission 2 has no state row at all, which is the
    // case that must switch its button off.
    SetStates({{1, 1}, {3, 0}});
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Mission));
    RunFrames(1);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_TRUE(rows[0].receiptEnabled);
    EXPECT_FALSE(rows[1].receiptEnabled);  // no state
    EXPECT_TRUE(rows[2].receiptEnabled);
    // The caption the open write emptied is the "Receipt" key again once the row has started.
    auto* scene = engine::FindObjectOfType<Selvora::Scripts::Scene::MissionScene>();
    // Compared with the empty string only, so the test does not depend on the wording of the
    // caption.
    EXPECT_NE(scene->transform()
                  .Find("Contents")
                  ->GetChild(0)
                  .Find("ReceiptButton/Text")
                  ->GetComponent<ui::RichText>()
                  ->text(),
              "");
}

TEST_F(MissionTest, TwelveMissionsWithoutStatesShowTenWithEveryReceiptOff) {
    // Two more missions than the list shows, and no state for any: being listed and being
    // receivable are separate matters.
    SetMissions(12);
    SetStates({});
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Mission));
    RunFrames(1);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 10U);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_FALSE(rows[i].receiptEnabled) << i;
}

// The setter and the getter use opposite senses, and callers depend on it. Code that writes a
// value and expects to read the same one back gets the reverse. The row is made directly from its
// prefab, so no scene code takes part.
TEST_F(MissionTest, IsOpenReadsTheOppositeOfWhatIsWritten) {
    auto& row = *engine::Instantiate(*engine::Resources::Current().Load(Missions::OrderMissionRowPath))
                     .GetComponent<Ui::OrderMissionRow>();
    row.SetIsOpen(true);
    EXPECT_FALSE(row.IsOpen());
    row.SetIsOpen(false);
    EXPECT_TRUE(row.IsOpen());
}

TEST_F(MissionTest, RewardRowsByKind) {
    // All three rewards belong to mission 1. The first names an item and a staff member, the
    // second a staff member only, the third neither, which walks through the order in which a
    // reward's kind is decided.
    SetMissions(2, {R"({"OrderMissionID":1,"ItemID":1,"StaffID":7,"Value":1234})",
                    R"({"OrderMissionID":1,"ItemID":0,"StaffID":7,"Value":3})",
                    R"({"OrderMissionID":1,"ItemID":0,"StaffID":0,"Value":3})"});
    SetStates({});
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Mission));
    RunFrames(1);
    auto* scene = engine::FindObjectOfType<Selvora::Scripts::Scene::MissionScene>();
    auto& contents = *scene->transform().Find("Contents");
    auto& rewards = *contents.GetChild(0).Find("Rewards");
    ASSERT_EQ(rewards.childCount(), 3);
    const auto text = [&](int i) {
        return rewards.GetChild(i).Find("Value")->GetComponent<ui::RichText>()->text();
    };
    // An image without a sprite gives an empty name, so a missing picture shows up as a failed
    // comparison and not as a null access.
    const auto sprite = [&](int i) {
        const auto& s = rewards.GetChild(i).Find("Icon")->GetComponent<ui::Image>()->sprite();
        return s ? s->name : std::string();
    };
    // The item's amount is written with a thousands separator: Value 1234 becomes "x 1,234". The
    // staff reward below has Value 3 and still reads "x 1", because its amount is not taken from
    // Value. A reward that names neither keeps its row, with an empty text.
    EXPECT_EQ(text(0), "x 1,234");  // the item wins over the staff member
    EXPECT_EQ(sprite(0), "item_001");
    EXPECT_EQ(text(1), "Aki x 1");
    EXPECT_EQ(sprite(1), "staff_002");
    EXPECT_EQ(text(2), "");
    EXPECT_EQ(contents.GetChild(1).Find("Rewards")->childCount(), 0);  // a mission without rewards
}

}  // namespace
}  // namespace Content::Shell

namespace Content::Shell {
namespace {

// A receipt against the stand-in: the player holds open states of missions 1 and 2.
class MissionReceiptTest : public StandinShellFixture {
protected:
    // The base setup comes first, since it starts the server and creates the sample account that
    // is changed here.
    void SetUp() override {
        StandinShellFixture::SetUp();
        const std::string states =
            R"([{"ID":1,"OrderMissionID":1,"ReceiptFlg":0},{"ID":2,"OrderMissionID":2,"ReceiptFlg":0}])";
        // The server's world keeps the bare array, while the client's data class is parsed from an
        // object with the array under "UserOrderMissions". One string feeds both, so the two sides
        // start out equal.
        Server().WithWorld([&](qx::standin::World& world) {
            world.Find(SampleId)->data["UserOrderMissions"] = boost::json::parse(states);
        });
        User().SetUserOrderMissionData(std::make_shared<const Selvora::VxModule::Database::Users::UserOrderMissionData>(
            Parse(R"({"UserOrderMissions":)" + states + "}")));
    }
    // Looks the scene up on every call, because a kept reference would not survive a move. It may
    // be called only while the Mission scene is loaded.
    static engine::Transform& List() {
        return *engine::FindObjectOfType<Selvora::Scripts::Scene::MissionScene>()->transform().Find("Contents");
    }
    // Rows marked for destruction can still be children of the list during a rebuild. Skipping
    // them keeps the old rows from being counted along with the new ones.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (std::int32_t i = 0; i < List().childCount(); ++i)
            if (!List().GetChild(i).gameObject().isDestroyPending())
                titles.push_back(List().GetChild(i).Find("Title")->GetComponent<ui::RichText>()->text());
        return titles;
    }
    // IConfirm is an interface without a game object of its own, so the cast to Component is what
    // gives access to it. A dialog that is closing counts as gone.
    static bool Live(const Dravo::URP::DIalog::IConfirm& screen) {
        const auto* component = dynamic_cast<const engine::Component*>(&screen);
        return component != nullptr && !component->gameObject().isDestroyPending();
    }
    // Returns the body of the first live dialog that has one. The empty string means none is up
    // yet, which lets a test wait for the first non-empty result.
    static std::string Notice() {
        for (auto* screen : engine::FindObjectsOfType<Dravo::URP::DIalog::IConfirm>())
            if (Live(*screen) && screen->Body() != nullptr) return screen->Body()->text();
        return "";
    }
};

TEST_F(MissionReceiptTest, AReceiptRebuildsTheListWithTheNotice) {
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Mission));
    RunFrames(1);
    // Relies on the sample master listing missions by ID from 1 without gaps: mission 2 is read at
    // index 1.
    const auto description = [](std::int32_t id) {
        return *Selvora::Scripts::Utility::NuvelaData::MasterDataManager().Data()->OrderMissions()->at(id - 1).Description();
    };
    ASSERT_FALSE(Titles().empty());
    EXPECT_EQ(Titles().front(), description(1));
    // Invokes the click handlers directly, so this test needs no event system and does not check
    // whether the button can be tapped.
    List().GetChild(0).Find("ReceiptButton")->GetComponent<ui::Button>()->onClick().Invoke();
    Until([] { return !Notice().empty(); });
    // Frames for the rebuild to finish, so that GetChild(0) below is the new first row and not one
    // on its way out.
    RunFrames(2);
    EXPECT_EQ(Notice(), "Message_ReceiptComp text");
    const auto titles = Titles();
    // One mission has left and the list is still full, so a further mission has moved up into the
    // last place.
    ASSERT_EQ(titles.size(), 10u);
    EXPECT_EQ(titles.front(), description(2));  // the received mission is gone, the next one open
    auto& first = List().GetChild(0);
    EXPECT_TRUE(first.GetComponent<Ui::OrderMissionRow>()->IsOpen());
    EXPECT_TRUE(first.Find("ReceiptButton")->GetComponent<ui::Button>()->interactable());
    const auto posts = LogAt("api/missions/order_mission_comp");
    ASSERT_EQ(posts.size(), 1u);
    // The mission's ID is the last field of the form, sent as text.
    EXPECT_EQ(posts[0].form.back(), (std::pair<std::string, std::string>{"order_mission_id", "1"}));
    // The client must end up with the token the server now holds for the account, or its next call
    // would not match.
    EXPECT_EQ(StoredToken(), Server().IssueTokenFor(SampleId));
}

TEST_F(MissionReceiptTest, ARefusedReceiptShowsTheServersMessageAndLeavesTheList) {
    // The server has mission 1 as received already; the client still holds it open.
    Server().WithWorld([](qx::standin::World& world) {
        // Entry 0 is mission 1's state. The client's copy was made in SetUp and is not touched, so
        // the two sides now disagree.
        world.Find(SampleId)->data["UserOrderMissions"].as_array()[0].as_object()["ReceiptFlg"] = -1;
    });
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Mission));
    RunFrames(1);
    const auto before = Titles();
    ASSERT_FALSE(before.empty());
    const std::string token = StoredToken();
    List().GetChild(0).Find("ReceiptButton")->GetComponent<ui::Button>()->onClick().Invoke();
    // Waits for the call to end rather than for a notice, because a refusal brings none.
    UntilAnswered("api/missions/order_mission_comp", 1);
    EXPECT_EQ(Dialogs("ConfirmScreen"), std::vector<std::string>{"受け取り済みです"});
    EXPECT_TRUE(Dialogs("NoticeScreen").empty()) << "no receipt notice";
    EXPECT_EQ(Titles(), before);
    EXPECT_EQ(StoredToken(), token);
    // The client's own record must still hold flag 0: a refused answer may not write anything,
    // even where the server's state is further along.
    const auto held = User().UserOrderMissionData()->UserOrderMissions();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->front().ReceiptFlg(), 0) << "nothing stored";
}

}  // namespace
}  // namespace Content::Shell
