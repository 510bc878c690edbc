#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/club/Staff.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "game/club/staff/PuzzleStaff.h"
#include "game/club/staff/SortPanel.h"
#include "game/club/staff/StaffDetailScene.h"
#include "game/club/staff/StaffDetail.h"
#include "game/club/staff/StaffListRow.h"
#include "game/club/staff/StaffScene.h"
#include "game/club/staff/WorkPanels.h"
#include "game/club/staff/WorkSetList.h"
#include "game/club/staff/WorkScene.h"
#include "game/club/staff/WorkTexts.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/answers/StageClearData.h"
#include "game/data/shared/PrefKey.h"
#include "game/data/users/UserAdData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserStaffData.h"
#include "game/data/users/UserWorkData.h"
#include "game/kit/faces/ObjectNames.h"
#include "framework/core/container/DiExtends.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/kit/items/ItemEmptyPanel.h"
#include "game/kit/purchase/ItemBuyConfPanel.h"
#include "game/server/ads/Ads.h"
#include "platform/ads/Ads.h"
#include "game/kit/text/TextFormatExtends.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Club {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Users = Selvora::VxModule::Database::Users;
namespace Ui = Selvora::Scripts::Ui;
namespace Scene = Selvora::Scripts::Scene;
namespace Names = Selvora::Scripts::ObjectNames;
using Selvora::Scripts::Utility::NuvelaData;

// Collects the components whose object is active in the hierarchy and not waiting for destruction.
// Closed panels can linger until their destruction is carried out, and counting them would make a
// closed panel look open.
template <class T>
std::vector<T*> LiveAll() {
    std::vector<T*> found;
    for (auto* each : engine::FindObjectsOfType<T>())
        if (!each->gameObject().isDestroyPending() && each->gameObject().activeInHierarchy()) found.push_back(each);
    return found;
}
// Gives the first live component or null. It does not show whether there are several; tests that
// must rule out a second panel use the size of LiveAll.
template <class T>
T* Live() {
    auto all = LiveAll<T>();
    return all.empty() ? nullptr : all.front();
}
// Fires the click event directly, without looking for what lies under a finger. Whether rows can
// be reached on screen is tested separately with an event system at the end.
void PressRow(engine::Component& row) { row.GetComponent<ui::Button>()->onClick().Invoke(); }
// The name may be a path such as "NoSelected/RecoveryButton". A missing child is reported and ends
// this helper, but the calling test goes on.
void Press(engine::Component& on, const char* name) {
    auto* found = on.transform().Find(name);
    ASSERT_NE(found, nullptr) << name;
    found->GetComponent<ui::Button>()->onClick().Invoke();
}
// A missing path comes back as a text naming it, so the comparison in the test fails readably
// instead of dereferencing null.
std::string Text(engine::Component& on, const char* path) {
    auto* found = on.transform().Find(path);
    if (found == nullptr) return "(none: " + std::string(path) + ")";
    return found->GetComponent<ui::RichText>()->text();
}

// A small master of its own on the client; the stand-in serves the calls from its sample world.
// The staff members here: rarity 2 (ids 1, 2) and 1 (id 3); works 1 (row 1) and 2 (row 5).
class StaffScreensTest : public Content::Shell::StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override {
        Register(engine);
        RegisterStaffScenes(engine);
    }
    void SetUp() override {
        StandinShellFixture::SetUp();
        // The numbers the tests calculate with. Specialty 13 and Disadvantage 5 are percentages of
        // a work's Compensation: 117 or 45 of 900. Level rows exist for level 1 alone, so level 7
        // has none. Item type 17 has no item and other characteristic types are missing, for the
        // two error cases of the growth panel. Item 21 is needed twice for the first break of
        // staff 1, and the later breaks have no material rows.
        SetMaster({{"Staffs",
                    {R"({"ID":1,"Name":"A","StaffTypeID":1,"Rare":2,"MaxLevel":10,"LimitLevel1":20,"LimitLevel2":30,"LimitLevel3":40,"LimitLevel4":50})",
                     R"({"ID":2,"Name":"B","StaffTypeID":2,"Rare":2,"MaxLevel":10,"LimitLevel1":20,"LimitLevel2":30,"LimitLevel3":40,"LimitLevel4":50})",
                     R"({"ID":3,"Name":"C","StaffTypeID":1,"Rare":1,"MaxLevel":10,"LimitLevel1":20,"LimitLevel2":30,"LimitLevel3":40,"LimitLevel4":50})"}},
                   {"StaffTypes", {R"({"ID":1,"Name":"Cool","TypeColor":"ff0000"})", R"({"ID":2,"Name":"Cute","TypeColor":"nocolor"})"}},
                   {"StaffLevels", {R"({"ID":1,"Rare":1,"Level":1,"NextExp":100,"Specialty":13,"Disadvantage":5})",
                                    R"({"ID":2,"Rare":2,"Level":1,"NextExp":100,"Specialty":13,"Disadvantage":5})"}},
                   {"Works", {R"({"ID":1,"Name":"W1","StaffTypeID":1,"Minute":90,"Compensation":900,"MaxRelease":3,"ReleaseMoney":1000,"ExpansionDia":50})",
                              R"({"ID":2,"Name":"W2","StaffTypeID":2,"Minute":60,"Compensation":500,"MaxRelease":3,"ReleaseMoney":2000,"ExpansionDia":60})",
                              R"({"ID":3,"Name":"W3","StaffTypeID":1,"Minute":45,"Compensation":1100,"MaxRelease":3,"ReleaseMoney":300,"ExpansionDia":70})"}},
                   {"WorkItems", {R"({"ID":1,"WorkID":1,"ItemID":7,"Value":2})"}},
                   {"ItemTypes", {R"({"ID":1,"Name":"Money"})", R"({"ID":7,"Name":"WorkTimeSaving"})",
                                  R"({"ID":14,"Name":"CharacteristicRed"})", R"({"ID":17,"Name":"CharacteristicYellow"})",
                                  R"({"ID":6,"Name":"3MatchRecovery"})"}},
                   {"StaffLimitItems", {R"({"ID":1,"StaffID":1,"LimitBreakNum":1,"ItemID":21,"Value":2})"}},
                   {"Items", {R"({"ID":1,"Name":"Money","ItemTypeID":1,"Value":1})",
                              R"({"ID":7,"Name":"Gift","ItemTypeID":3,"Value":1})",
                              R"({"ID":20,"Name":"Red","ItemTypeID":14,"Value":1,"UpPoint":3})",
                              R"({"ID":21,"Name":"Stone","ItemTypeID":13,"Value":1})",
                              R"({"ID":30,"Name":"Cure","ItemTypeID":6,"Value":2,"Dia":10})",
                              R"({"ID":11,"Name":"Saver","ItemTypeID":7,"Value":1,"Dia":10})"}}});
        // Work 2 is held as row 5, so code that takes a row's ID for a work's ID gives a visibly
        // wrong result. Work 1 has two released places, and work 3 is not held and therefore
        // locked.
        Works({R"({"ID":1,"WorkID":1,"ReleaseCount":2})", R"({"ID":5,"WorkID":2,"ReleaseCount":1})"});
        Items({});
        Ads({});
    }

    // Builds one member's row. Empty start and end texts make the member idle, and userWork is the
    // ID of a held work's row, not of the work. The text must end with the closing brace, because
    // other helpers insert further fields just before its last character.
    static std::string Member(int id, int level, const std::string& start, const std::string& end, int userWork = 0,
                              int limitBreak = 0) {
        return R"({"StaffID":)" + std::to_string(id) + R"(,"Level":)" + std::to_string(level) +
               R"(,"LimitBreakNum":)" + std::to_string(limitBreak) + R"(,"UserWorkID":)" + std::to_string(userWork) +
               R"(,"Power":1234,"StartDays":")" + start + R"(","EndDays":")" + end + R"("})";
    }
    // Replaces the whole collection, as do the three setters below, so members left out of the new
    // rows are gone.
    static void Staffs(std::vector<std::string> rows) { User().SetUserStaffData(Collection<Users::UserStaffData>(std::move(rows))); }
    static void Works(std::vector<std::string> rows) { User().SetUserWorkData(Collection<Users::UserWorkData>(std::move(rows))); }
    static void Items(std::vector<std::string> rows) { User().SetUserItemData(Collection<Users::UserItemData>(std::move(rows))); }
    static void Ads(std::vector<std::string> rows) { User().SetUserAdData(Collection<Users::UserAdData>(std::move(rows))); }

    // One record read as the client reads its collection's rows.
    static Db::Held<Users::UserStaff> OneStaff(const std::string& members) {
        auto collection = Collection<Users::UserStaffData>({members});
        // The record lives inside the collection, so both are handed to the result; the address
        // alone would dangle once this function returned.
        return Db::Held<Users::UserStaff>(collection, &collection->UserStaffs()->front());
    }
    // Works as OneStaff does, with a master that contains this one work. Fields a test does not
    // need can be left out of its JSON.
    static Db::Held<Db::Work> OneWork(const std::string& members) {
        auto master = MasterSet({{"Works", {members}}});
        return Db::Held<Db::Work>(master, &master->Works()->front());
    }
    // Takes a date and time such as "2024-01-01 09:00:00". Time runs on from there with the
    // frames, so a move made afterwards already uses some of it up.
    void JapanNow(const char* time) { SetJapanNowOn(GetEngine(), Selvora::Scripts::Settings::TextFormatExtends::ToDate(time)); }

    void OpenStaff() {
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Staff));
        RunFrames(2);
    }
    // Follows the child order, which the sorting test relies on, and leaves out rows of an earlier
    // list that are waiting for destruction.
    std::vector<Ui::StaffListRow*> Rows() {
        std::vector<Ui::StaffListRow*> rows;
        auto* contents = engine::GameObject::Find("StaffScene")->transform().Find("Contents");
        for (int i = 0; i < contents->childCount(); ++i)
            if (auto* row = contents->GetChild(i).GetComponent<Ui::StaffListRow>();
                row && !row->gameObject().isDestroyPending())
                rows.push_back(row);
        return rows;
    }
    // The panels a tap opens are made at once; their start steps run on the next frame.
    void TapRow(std::size_t index, int frames = 2) {
        auto rows = Rows();
        ASSERT_LT(index, rows.size());
        EXPECT_EQ(rows[index]->gameObject().name(), Names::StaffListRow);
        PressRow(*rows[index]);
        // With 0 frames the caller sees a panel before its start steps have run, which matters for
        // one that closes itself straight away.
        RunFrames(frames);
    }
};

// Japan now is 2024-01-01 09:00 at the start of a test.
constexpr const char* Started = "2024-01-01 07:00:00";

// The collection comes as 2, 1, 3 and is shown as 3, 2, 1: the member of rarity 1 leads, and the
// two of rarity 2 keep their order, so the sort must be stable. It is not a sort by descending ID.
TEST_F(StaffScreensTest, TheRowsAreOrderedByRarityKeepingTheCollectionsOrderAndShowTheirState) {
    Staffs({Member(2, 1, Started, "2024-01-01 08:00:00", 1), Member(1, 1, "", ""),
            Member(3, 1, Started, "2024-01-01 09:00:30", 1)});
    JapanNow("2024-01-01 09:00:00");
    OpenStaff();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->ShownUserStaff()->StaffID(), 3);
    EXPECT_EQ(rows[1]->ShownUserStaff()->StaffID(), 2);
    EXPECT_EQ(rows[2]->ShownUserStaff()->StaffID(), 1);
    // Each row shows its member's icon, named by the two-digit ID.
    for (auto* row : rows) {
        auto* icon = row->transform().Find("StaffSimpleData/Staff");
        ASSERT_NE(icon, nullptr);
        const auto& sprite = icon->GetComponent<ui::Image>()->sprite();
        ASSERT_NE(sprite, nullptr);
        // The leading "0" gives the two-digit name because the IDs here have one digit.
        EXPECT_EQ(sprite->name, "0" + std::to_string(row->ShownUserStaff()->StaffID()));
    }
    // Staff 3 works at W1 for 30 more seconds (less the frames of the move); staff 2, not of the
    // work's type, has finished, earning 5% of 900.
    EXPECT_TRUE(rows[0]->transform().Find("Working")->gameObject().activeSelf());
    EXPECT_EQ(Text(*rows[0], "Working/WorkName"), "W1");
    // Compares just the start, "00:2", since the move has used up some of the 30 seconds. A value
    // between 20 and 29 seconds passes.
    EXPECT_EQ(Text(*rows[0], "Working/WorkTimer").substr(0, 4), "00:2");
    EXPECT_TRUE(rows[1]->transform().Find("Completed")->gameObject().activeSelf());
    EXPECT_EQ(Text(*rows[1], "Completed/RewardMoney"), "45");
    EXPECT_TRUE(rows[2]->transform().Find("Waiting")->gameObject().activeSelf());
    EXPECT_FALSE(rows[2]->transform().Find("Working")->gameObject().activeSelf());
    // The countdown's end switches the row to finished without a call.
    RunFor(32);
    EXPECT_FALSE(rows[0]->transform().Find("Working")->gameObject().activeSelf());
    EXPECT_TRUE(rows[0]->transform().Find("Completed")->gameObject().activeSelf());
    EXPECT_EQ(Text(*rows[0], "Completed/RewardMoney"), "117");  // 13% of 900
    // Finishing is decided by the client's clock; the reward is not claimed until the player taps.
    EXPECT_TRUE(LogAt("api/works/recompense").empty());
}

// One member is tapped in each case, and the table walks through the conditions in turn: idle,
// finished, item held or tutorial running, and then whether the work's ad may play.
TEST_F(StaffScreensTest, TheTapDecision) {
    struct Case {
        const char* name;
        std::string end;      // "" idle
        int timeSavers;       // held item 11
        int tutorialFlag;
        std::vector<std::string> ads;
        const char* expect;   // the panel that opens, or the call posted
    };
    const std::string later = "2024-01-01 12:00:00";
    // The two cases around 09:00:00 fix the boundary: an end at 08:59:59 is finished, an end at
    // exactly now still counts as working. A missing record for ad setting 4 means that the ad may
    // play; setting 5 in that case shows that records of other ads are ignored.
    const Case cases[] = {
        {"idle", "", 0, 99, {}, "WorkSetList"},
        {"finished", "2024-01-01 08:59:59", 0, 99, {}, "api/works/recompense"},
        {"ends right now: still at work", "2024-01-01 09:00:00", 1, 99, {}, "StaffUseItemDetail"},
        {"item held", later, 1, 99, {}, "StaffUseItemDetail"},
        {"tutorial, no item", later, 0, 4, {}, "StaffUseItemDetail"},
        {"no work ad setting", later, 0, 99, {R"({"AdSettingID":5,"NextPlayDays":"2030-01-01 00:00:00"})"}, "StaffRewardVideoPanel"},
        {"the ad may play", later, 0, 99, {R"({"AdSettingID":4,"NextPlayDays":"2024-01-01 08:00:00"})"}, "StaffRewardVideoPanel"},
        {"the ad waits", later, 0, 99, {R"({"AdSettingID":4,"NextPlayDays":"2024-01-01 10:00:00"})"}, "ItemEmptyPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because the flag of the tutorial case would otherwise carry
        // over to the next.
        SetTutorialFlag(c.tutorialFlag);
        Staffs({Member(1, 1, c.end.empty() ? "" : Started, c.end, c.end.empty() ? 0 : 1)});
        Items(c.timeSavers ? std::vector<std::string>{R"({"ItemID":11,"Value":1})"} : std::vector<std::string>{});
        Ads(c.ads);
        OpenStaff();
        // The log keeps the calls of earlier cases, so the expected size is this count plus one.
        const auto posted = LogAt("api/works/recompense").size();
        // Set after the move, so its frames cannot push the member who ends right now into the
        // finished state.
        JapanNow("2024-01-01 09:00:00");
        // Looks at the panel before its start steps. For the member who ends right now they would
        // close the panel again within a few frames.
        TapRow(0, 0);
        const std::string expect = c.expect;
        // True when the expected text begins with "api/", which marks a case that posts a call
        // instead of opening a panel.
        if (expect.rfind("api/", 0) == 0) {
            UntilAnswered(expect, posted + 1);
            EXPECT_EQ(LogAt(expect).size(), posted + 1);
        } else {
            // The four panels are counted one by one, so an extra panel beside the expected one
            // fails the case as well.
            EXPECT_EQ(LiveAll<Ui::WorkSetList>().size(), expect == "WorkSetList" ? 1u : 0u);
            EXPECT_EQ(LiveAll<Ui::StaffUseItemDetail>().size(), expect == "StaffUseItemDetail" ? 1u : 0u);
            EXPECT_EQ(LiveAll<Ui::StaffRewardVideoPanel>().size(), expect == "StaffRewardVideoPanel" ? 1u : 0u);
            EXPECT_EQ(LiveAll<Ui::ItemEmptyPanel>().size(), expect == "ItemEmptyPanel" ? 1u : 0u);
        }
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        RunFrames(2);
    }
}

// The item-empty panel's purchase path ends in the tap decision again, for the member tapped: with
// the time-saver now held, that member's time-saving panel opens.
TEST_F(StaffScreensTest, APurchaseInTheItemEmptyPanelDecidesAgainForTheSameMember) {
    const std::string later = "2024-01-01 12:00:00";
    // Both members are at work, on rows 1 and 5, and the second is tapped. A repeated decision
    // that took the first row would open the panel for staff 1.
    Staffs({Member(1, 1, Started, later, 1), Member(2, 1, Started, later, 5)});
    // The work's ad may not play before 10:00, so at 09:00 with no item held the tap leads to the
    // item-empty panel.
    Ads({R"({"AdSettingID":4,"NextPlayDays":"2024-01-01 10:00:00"})"});
    // The stand-in sells the client's time-saver for dia too.
    Server().WithWorld([](qx::standin::World& world) {
        for (auto& row : world.master.at("Items").as_array())
            if (row.as_object().at("ID").to_number<std::int64_t>() == 11) row.as_object()["Dia"] = 10;
    });
    OpenStaff();
    JapanNow("2024-01-01 09:00:00");
    ASSERT_EQ(Rows().size(), 2u);
    ASSERT_EQ(Rows()[1]->ShownUserStaff()->StaffID(), 2);
    TapRow(1);
    auto* empty = Live<Ui::ItemEmptyPanel>();
    ASSERT_NE(empty, nullptr);
    // No time-saving panel is open yet, so the one found after the purchase comes from the second
    // decision.
    ASSERT_EQ(Live<Ui::StaffUseItemDetail>(), nullptr);
    // Opens the purchase confirmation; the call is made by the enter button of that second panel.
    Press(*empty, "EnterButton");
    RunFrames(2);
    auto* confirmation = Live<Selvora::Scripts::Shop::ItemBuyConfPanel>();
    ASSERT_NE(confirmation, nullptr);
    Press(*confirmation, "EnterButton");
    UntilAnswered("api/items/buy", 1);
    ASSERT_GT(HeldItems(11), 0) << "the bought item is held";
    RunFor(3.5);  // the purchase's notice closes by itself
    auto* detail = Live<Ui::StaffUseItemDetail>();
    ASSERT_NE(detail, nullptr) << "the decision ran again with the item held";
    ASSERT_TRUE(detail->ValueProperty.Value());
    EXPECT_EQ(detail->ValueProperty.Value()->StaffID(), 2);
    EXPECT_EQ(LiveAll<Ui::StaffUseItemDetail>().size(), 1u);
}

// The count is the remaining hours divided by two, rounded up. Exactly 2 hours need 1 item, one
// second more needs 2, and 4.01 hours need 3. Nothing left needs none.
TEST_F(StaffScreensTest, TimeSavingNeedsAnItemPerStartedTwoHours) {
    struct Case {
        double hours;
        int need;
    };
    for (const Case c : {Case{0, 0}, Case{0.1, 1}, Case{2, 1}, Case{2 + 1.0 / 3600, 2}, Case{2.5, 2}, Case{3.5, 2},
                         Case{4.01, 3}}) {
        EXPECT_EQ(Ui::StaffUseItemDetail::NeedItems(c.hours), c.need) << c.hours;
    }
}

TEST_F(StaffScreensTest, DurationAndCountdownTexts) {
    struct Duration {
        int minutes;
        const char* text;
    };
    // Below 60 minutes the text is in minutes. From there it is in hours with at most one decimal:
    // 100 minutes are 1.67 hours, shown as 1.7, while 120 show as 2 without a decimal.
    for (const Duration d : {Duration{45, "45分"}, Duration{60, "1時間"}, Duration{90, "1.5時間"},
                             Duration{100, "1.7時間"}, Duration{120, "2時間"}}) {
        auto work = OneWork(R"({"ID":1,"Minute":)" + std::to_string(d.minutes) + "}");
        EXPECT_EQ(Ui::WorkTexts::Duration(*work), d.text) << d.minutes;
    }
    struct Countdown {
        lang::TimeSpan span;
        const char* text;
    };
    // The part before the colon counts whole minutes and does not roll over into hours, so two
    // hours read "120:00".
    for (const Countdown c : {Countdown{lang::TimeSpan::FromSeconds(5 * 60 + 7), "05:07"},
                              Countdown{lang::TimeSpan::FromHours(2), "120:00"}}) {
        EXPECT_EQ(Ui::WorkTexts::Countdown(c.span), c.text);
    }
}

// The work ends at the very second of the tap. The tap still finds the member working and opens
// the panel, and the next frame finds the end passed.
TEST_F(StaffScreensTest, TheTimeSavingPanelClosesWhenItsWorkEnds) {
    Staffs({Member(1, 1, Started, "2024-01-01 09:00:00", 1)});
    Items({R"({"ItemID":11,"Value":3})"});
    OpenStaff();
    JapanNow("2024-01-01 09:00:00");
    // No frames here, so the panel can be looked at before it closes.
    TapRow(0, 0);
    auto* panel = Live<Ui::StaffUseItemDetail>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().name(), Names::StaffUseItemDetail);
    EXPECT_NE(panel->transform().Find(Names::Change), nullptr);
    // At its start the end has passed: need 0 (the item's own quantity), then the panel closes.
    RunFrames(1);
    // The item's Value in the master is 1, and that is shown when no items are needed; the 3 held
    // do not come into it.
    EXPECT_EQ(Text(*panel, "ItemDetail/Use"), "1");
    RunFrames(2);
    EXPECT_EQ(Live<Ui::StaffUseItemDetail>(), nullptr);
    // Closing by itself must not use up an item.
    EXPECT_TRUE(LogAt("api/works/use_item").empty());
}

TEST_F(StaffScreensTest, TheRewardRowsStartWithTheMoney) {
    // Makes the same finished member with a different work row, so the two halves of the test
    // differ in the work alone.
    auto member = [](int userWork) {
        return OneStaff(Member(1, 1, Started, "2024-01-01 08:00:00", userWork));
    };
    Staffs({Member(1, 1, Started, "2024-01-01 08:00:00", 1)});
    // The temporary record lives until the end of this statement, long enough for the call; the
    // rows returned are checked after it has gone.
    auto withItems = Scene::StaffScene::WorkResults(*member(1));
    ASSERT_EQ(withItems.size(), 2u);
    EXPECT_EQ(withItems[0].ItemId, Scene::StaffScene::MeonyItemId);
    EXPECT_EQ(withItems[0].Value, 117);  // 13% of 900
    // Follows from the one WorkItems row, which gives work 1 two of item 7.
    EXPECT_EQ(withItems[1].ItemId, 7);
    EXPECT_EQ(withItems[1].Value, 2);
    // Work 2 (row 5) has no items; staff 1 is not of its type: 5% of 500.
    auto without = Scene::StaffScene::WorkResults(*member(5));
    ASSERT_EQ(without.size(), 1u);
    EXPECT_EQ(without[0].ItemId, 1);
    // Calculated as 500 * 5 / 100. The money row stands alone, so a work without items still
    // yields a list that is not empty.
    EXPECT_EQ(without[0].Value, 25);
}

// The three works bring out the three states at once. Members 2 and 3 fill both places of row 1,
// row 5 has no member, and work 3 has no held row.
TEST_F(StaffScreensTest, TheDispatchListShowsLockedFullAndOpenWorks) {
    // Two members on work 1, whose two slots are then full; work 2 is open; work 3 is locked.
    Staffs({Member(1, 1, "", ""), Member(2, 1, Started, "2024-01-01 12:00:00", 1),
            Member(3, 1, Started, "2024-01-01 12:00:00", 1)});
    OpenStaff();
    TapRow(1);  // staff 1: after staff 3 of rarity 1, first of the two of rarity 2
    auto* list = Live<Ui::WorkSetList>();
    ASSERT_NE(list, nullptr);
    auto rows = LiveAll<Ui::WorkSetListRow>();
    ASSERT_EQ(rows.size(), 3u);
    for (auto* row : rows) EXPECT_EQ(row->gameObject().name(), Names::WorkSetListRow);
    auto* full = rows[0];
    EXPECT_TRUE(full->transform().Find("MaxWorker")->gameObject().activeSelf());
    // Three icons stand for the MaxRelease of 3. The first two are the released places, both
    // occupied and grey; the third is switched off because that place has not been released.
    for (int i = 0; i < 3; ++i) {
        auto* icon = full->transform().Find(("Icon" + std::to_string(i)).c_str())->GetComponent<ui::Image>();
        EXPECT_EQ(icon->enabled(), i < 2) << i;
        EXPECT_EQ(icon->color().r == Ui::WorkSetListRow::Grey.r && icon->color().g == Ui::WorkSetListRow::Grey.g, i < 2) << i;
    }
    EXPECT_EQ(rows[1]->transform().Find("TypeFrame")->GetComponent<ui::Image>()->color().a, 0.0f);  // "nocolor"
    // The colour text "ff0000" reads as full red, while the text that is no colour leaves the
    // other frame fully transparent.
    EXPECT_EQ(rows[0]->transform().Find("TypeFrame")->GetComponent<ui::Image>()->color().r, 1.0f);
    EXPECT_TRUE(rows[2]->transform().Find("Lock")->gameObject().activeSelf());
    EXPECT_FALSE(rows[2]->GetComponent<ui::Button>()->interactable());
    // The full work yields none: the list closes with the notice.
    PressRow(*full);
    RunFrames(2);
    // A full work ends the choice: neither the list nor a confirmation stays open, and the notice
    // is the one dialog of its kind.
    EXPECT_EQ(Live<Ui::WorkSetList>(), nullptr);
    EXPECT_EQ(Live<Ui::WorkSetDetail>(), nullptr);
    EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{"Message_SelectWorkerFull"});
}

TEST_F(StaffScreensTest, ClosingTheConfirmationReturnsToTheList) {
    Staffs({Member(1, 1, "", "")});
    OpenStaff();
    TapRow(0);
    // Index 1 is work 2, whose type differs from that of staff 1. The bonus shown is therefore 5%,
    // which makes 25 of 500, and its 60 minutes read as one hour.
    PressRow(*LiveAll<Ui::WorkSetListRow>()[1]);
    RunFrames(2);
    auto* detail = Live<Ui::WorkSetDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Text(*detail, "Work"), "W2");
    EXPECT_EQ(Text(*detail, "Time"), "1時間");
    EXPECT_EQ(Text(*detail, "SpBonus"), "5%");
    EXPECT_EQ(Text(*detail, "TotalBonus"), "25");
    Press(*detail, "btnClose");
    RunFrames(2);
    EXPECT_EQ(Live<Ui::WorkSetDetail>(), nullptr);
    // Closing the confirmation is a step back and not an end, so the player can pick another work
    // without tapping the member again.
    EXPECT_NE(Live<Ui::WorkSetList>(), nullptr);
}

// Against the sample world: the member and the work the server holds, the work's row id not its id.
TEST_F(StaffScreensTest, ADispatchPostsTheWorkAndTheServerRecordsItsRow) {
    std::string staffs, works;
    // Copies the account's members and works out as text, so the client can be filled after the
    // callback without holding on to the server's world.
    Server().WithWorld([&](qx::standin::World& world) {
        auto& account = *world.Find(SampleId);
        staffs = boost::json::serialize(boost::json::object{{"UserStaffs", account.data.at("UserStaffs")}});
        works = boost::json::serialize(boost::json::object{{"UserWorks", account.data.at("UserWorks")}});
    });
    std::ifstream file(QX_SAMPLE_MASTER_JSON);
    const std::string master((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Replaces the small master from SetUp. The client must use the same members and works as the
    // server here, since the server records the dispatch against its own data.
    Master().SetMaster(std::make_shared<const Db::MasterData>(Parse(master)));
    User().SetUserStaffData(std::make_shared<const Users::UserStaffData>(Parse(staffs)));
    User().SetUserWorkData(std::make_shared<const Users::UserWorkData>(Parse(works)));
    // Staff 46 is idle; work 4 is released as row 2.
    ASSERT_EQ(NuvelaData::UserWorkDataFromWorkID(4)->ID(), 2);
    OpenStaff();
    // Stays null if the member is not listed, and the ASSERT below stops the test before the
    // press.
    Ui::StaffListRow* idle = nullptr;
    for (auto* row : Rows())
        if (row->ShownUserStaff()->StaffID() == 46) idle = row;
    ASSERT_NE(idle, nullptr);
    PressRow(*idle);
    RunFrames(2);
    auto rows = LiveAll<Ui::WorkSetListRow>();
    ASSERT_GE(rows.size(), 4u);
    // The fourth row is taken for work 4, so the test also relies on the works being listed by ID
    // from 1.
    PressRow(*rows[3]);
    RunFrames(2);
    auto* detail = Live<Ui::WorkSetDetail>();
    ASSERT_NE(detail, nullptr);
    Press(*detail, Names::Enter);
    UntilAnswered("api/works/consign", 1);
    const auto log = LogAt("api/works/consign");
    ASSERT_EQ(log.size(), 1u);
    std::string dispatch;
    // Picks the one field of the posted form that carries the dispatch; if it is missing, the text
    // stays empty and the comparison fails.
    for (const auto& [key, value] : log[0].form)
        if (key == "Dispatch") dispatch = value;
    // Compared character by character, including the spaces around the first colon.
    EXPECT_EQ(dispatch, R"({"Dispatch" : [{"StaffID":46,"WorkID":4}]})");
    const auto sent = NuvelaData::UserStaffData(46);
    ASSERT_NE(sent, nullptr);
    // The post named work 4, but the member now carries 2, the ID of the row under which that work
    // is held.
    EXPECT_EQ(sent->UserWorkID(), 2);
    EXPECT_TRUE(sent->IsWorking());
    // The staff list has to follow the answer without being opened again: the member's row
    // switches to working.
    for (auto* row : Rows()) {
        if (row->ShownUserStaff()->StaffID() == 46) {
            EXPECT_TRUE(row->transform().Find("Working")->gameObject().activeSelf());
        }
    }
}

TEST_F(StaffScreensTest, TheDispatchTextOfTwoEntries) {
    Staffs({Member(1, 1, "", "")});
    OpenStaff();
    auto* scene = Live<Scene::StaffScene>();
    ASSERT_NE(scene, nullptr);
    // Calls the request directly with pairs of staff and work, because the screens driven here
    // dispatch one member at a time. The text is what counts, so the members need not be held by
    // the client.
    scene->ConsignApiRequest({{3, 1}, {5, 2}});
    UntilAnswered("api/works/consign", 1);
    const auto log = LogAt("api/works/consign");
    ASSERT_EQ(log.size(), 1u);
    std::string dispatch;
    for (const auto& [key, value] : log[0].form)
        if (key == "Dispatch") dispatch = value;
    EXPECT_EQ(dispatch, R"({"Dispatch" : [{"StaffID":3,"WorkID":1},{"StaffID":5,"WorkID":2}]})");
    // The array alone, without the outer object, must appear in the log too.
    EXPECT_TRUE(LogContains(R"([{"StaffID":3,"WorkID":1},{"StaffID":5,"WorkID":2}])"));
}

// A member at work with no item and an ad that may play: the rewarded video, to each outcome.
TEST_F(StaffScreensTest, TheRewardedVideo) {
    struct Case {
        const char* name;
        ads::ShowResult result;
        bool workEnds;  // the work ends while the panel is open
        const char* notice;
        bool posted;
    };
    // Finishing the video is the one outcome that posts a call. Skipping and failing end in
    // different notices, and a work that ends first closes the panel with no notice, shown here as
    // null.
    const Case cases[] = {
        {"watched", ads::ShowResult::Finished, false, "Message_AdWatch_Success", true},
        {"skipped", ads::ShowResult::Skipped, false, "Message_AdWatch_Cancel", false},
        {"failed", ads::ShowResult::Failed, false, "Message_AdWatch_Error", false},
        {"the work ends first", ads::ShowResult::Finished, true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ad services are single instances that outlive a case, so they are reset and scripted
        // again before the panel can ask for them.
        ads::VideoAds::Reset();
        ads::InterstitialAds::Reset();
        ads::InterstitialAds::Instance().ScriptLoad(false, 100000);
        ads::VideoAds::Instance().ScriptShow(c.result, 2);
        ads::VideoAds::Instance().Initialize("0000000");
        ads::VideoAds::Instance().SetReady(true);
        // The manager returned is not used. It is requested after the video has been scripted and
        // made ready.
        Dravo::Di::DiExtends::GetManager<Common::Ads::Ads>(nullptr);
        JapanNow("2024-01-01 09:00:00");
        // In the last case the work ends two seconds after the clock was set, so the panel opens
        // first and the end comes while it is shown.
        Staffs({Member(1, 1, Started, c.workEnds ? "2024-01-01 09:00:02" : "2024-01-01 12:00:00", 1)});
        Ads({});  // a watched video's answer stores the ad's next play time
        OpenStaff();
        const auto posted = LogAt("api/works/ad_comp").size();
        TapRow(0);
        auto* panel = Live<Ui::StaffRewardVideoPanel>();
        ASSERT_NE(panel, nullptr);
        if (c.workEnds) {
            // Three seconds outlast the two that were left, and nothing has been pressed by then.
            RunFor(3);
            EXPECT_EQ(Live<Ui::StaffRewardVideoPanel>(), nullptr) << "the panel closed with the work";
        } else {
            Press(*panel, "WatchButton");
            RunFrames(5);
        }
        if (c.posted) {
            UntilAnswered("api/works/ad_comp", posted + 1);
            RunFrames(3);
        }
        // Checked for the other outcomes as well, where the count must not have changed.
        EXPECT_EQ(LogAt("api/works/ad_comp").size(), posted + (c.posted ? 1 : 0));
        EXPECT_EQ(Dialogs("NoticeScreen"), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        RunFrames(2);
    }
    // Leaves no scripted result behind for tests that run later in the same process.
    ads::VideoAds::Reset();
    ads::InterstitialAds::Reset();
}

// A finished member against the sample world: the reward call, the panel with the money first, its
// enter the re-work question, whose "Button_Yes" sends the member to the same work again.
TEST_F(StaffScreensTest, TheRewardPanelLeadsToTheReWorkQuestion) {
    // The client takes over the members, works and master of the server's world, so both sides
    // agree on what the finished member has earned.
    std::string staffs, works;
    Server().WithWorld([&](qx::standin::World& world) {
        auto& account = *world.Find(SampleId);
        staffs = boost::json::serialize(boost::json::object{{"UserStaffs", account.data.at("UserStaffs")}});
        works = boost::json::serialize(boost::json::object{{"UserWorks", account.data.at("UserWorks")}});
    });
    std::ifstream file(QX_SAMPLE_MASTER_JSON);
    const std::string master((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Master().SetMaster(std::make_shared<const Db::MasterData>(Parse(master)));
    User().SetUserStaffData(std::make_shared<const Users::UserStaffData>(Parse(staffs)));
    User().SetUserWorkData(std::make_shared<const Users::UserWorkData>(Parse(works)));
    // Staff 1 finished work 1 at 08:30.
    const auto finished = NuvelaData::UserStaffData(1);
    // Both hold at once: a finished member still counts as working until the reward has been
    // collected.
    ASSERT_TRUE(finished && finished->IsWorkCompleted() && finished->IsWorking());
    OpenStaff();
    for (auto* row : Rows())
        if (row->ShownUserStaff()->StaffID() == 1) PressRow(*row);
    UntilAnswered("api/works/recompense", 1);
    RunFrames(3);
    auto* panel = Live<Ui::WorkResultDetail>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().name(), Names::WorkResultDetail);
    auto* contents = panel->transform().Find("Contents");
    ASSERT_GE(contents->childCount(), 1);
    auto* money = contents->GetChild(0).GetComponent<Ui::WorkResultRow>();
    ASSERT_NE(money, nullptr);
    // The item rows depend on the sample data, but the money must come first whatever they are.
    EXPECT_EQ(money->WorkResultProperty.Value()->ItemId, Scene::StaffScene::MeonyItemId);
    // The expected amount is worked out from the record taken before the call, when it still
    // described the finished work.
    EXPECT_EQ(money->WorkResultProperty.Value()->Value, Selvora::Scripts::Utility::NuvelaExtensions::RewardMoney(*finished));
    Press(*panel, Names::Enter);
    RunFrames(5);
    // Looked up by name across the scene, since the question is a dialog of its own and not a
    // child of the reward panel.
    auto* yes = engine::GameObject::Find(Names::Yes);
    ASSERT_NE(yes, nullptr) << "the re-work question";
    yes->GetComponent<ui::Button>()->onClick().Invoke();
    UntilAnswered("api/works/consign", 1);
    const auto log = LogAt("api/works/consign");
    ASSERT_EQ(log.size(), 1u);
    std::string dispatch;
    for (const auto& [key, value] : log[0].form)
        if (key == "Dispatch") dispatch = value;
    // The work is the one just finished, so agreeing to the question is a complete dispatch and no
    // list has to be opened.
    EXPECT_EQ(dispatch, R"({"Dispatch" : [{"StaffID":1,"WorkID":1}]})");
}

// The staff panel, on a host of the test's own.
class StaffPanelTest : public StaffScreensTest {
protected:
    // Assembles the panel by hand from the widgets these tests read. The names given to the
    // objects are the paths used by Text and Press, such as "Summary/LimitBreak/Value", so
    // renaming one breaks the lookups. The engine keeps the objects; the caller gets a reference.
    Ui::StaffDetail& Panel() {
        auto& root = engine::GameObject::Create("Host");
        auto& object = engine::GameObject::Create("StaffDetail", &root.transform());
        auto* panel = object.AddComponent<Ui::StaffDetail>();
        Ui::StaffDetail::Widgets w;
        auto& summary = engine::GameObject::Create("Summary", &object.transform());
        auto& limit = engine::GameObject::Create("LimitBreak", &summary.transform());
        Ui::StaffSimpleData::Widgets sw;
        sw.TxtLv = Label(summary, "Level");
        sw.ObjLimitBreak = &limit;
        sw.TxtLimitBreak = Label(limit, "Value");
        auto* simple = summary.AddComponent<Ui::StaffSimpleData>();
        simple->SetWidgets(sw, {.StaffDetail = true});
        w.Stats.Summary = simple;
        w.Stats.TxtPowerValue = Label(object, "Power");
        auto& lvUp = engine::GameObject::Create("btnLevelUP", &object.transform());
        w.BtnLvUp = lvUp.AddComponent<ui::Button>();
        w.BtnLvUpText = Label(lvUp, "Text");
        panel->SetWidgets(w);
        return *panel;
    }
    // Creates a child with a text component and returns the component, so a widget field can be
    // filled in one step.
    static ui::RichText* Label(engine::GameObject& parent, const char* name) {
        return engine::GameObject::Create(name, &parent.transform()).AddComponent<ui::RichText>();
    }
    static Db::Held<Users::UserStaff> Record(int level, int limitBreak) {
        return OneStaff(Member(1, level, "", "", 0, limitBreak));
    }
};

// The record's level is compared with its current cap. Level 9 of 10 offers a level-up, level 10
// of 10 a break, and after the fourth break at level 50 nothing is left to offer.
TEST_F(StaffPanelTest, TheLevelButtonFollowsTheCapAndEmitsOncePerTap) {
    auto& panel = Panel();
    std::vector<Ui::Nuvela::StaffUpdateType> emitted;
    // Tied to the panel, so the subscription ends with it and the lambda does not outlive the
    // local vector for as long as the panel is destroyed first.
    panel.OnClickAsUpdate.AsObservable()
        .Subscribe([&](Ui::Nuvela::StaffUpdateType type) { emitted.push_back(type); })
        .AddTo(panel);
    // One frame lets the panel run its start steps before the first record arrives.
    RunFrames(1);
    panel.ValueProperty.SetValueAndForceNotify(Record(9, 0));
    EXPECT_EQ(Text(panel, "btnLevelUP/Text"), "BtnLevelUp");
    // The expected text begins with a space and groups the thousands.
    EXPECT_EQ(Text(panel, "Power"), " 1,234");
    Press(panel, "btnLevelUP");
    // The same record is sent twice on purpose. If an update added a second click handler, the
    // next press would emit two breaks instead of one.
    panel.ValueProperty.SetValueAndForceNotify(Record(10, 0));
    panel.ValueProperty.SetValueAndForceNotify(Record(10, 0));
    EXPECT_EQ(Text(panel, "btnLevelUP/Text"), "BtnLimitBreak");
    Press(panel, "btnLevelUP");
    EXPECT_EQ(emitted, (std::vector{Ui::Nuvela::StaffUpdateType::LevelUp, Ui::Nuvela::StaffUpdateType::LimitBreak}));
    // The fourth break at its cap: nothing further, and the summary counts breaks out of 3.
    panel.ValueProperty.SetValueAndForceNotify(Record(50, 4));
    EXPECT_FALSE(panel.transform().Find("btnLevelUP")->gameObject().activeSelf());
    EXPECT_EQ(Text(panel, "Summary/LimitBreak/Value"), "4 / 3");
    EXPECT_EQ(Text(panel, "Summary/Level"), "50 / 50");
}

TEST_F(StaffPanelTest, AFirstSortPanelSelectsAscendingByID) {
    // Without stored choices the panel has to fall back on its defaults, whatever earlier tests
    // have saved.
    engine::PlayerPrefs::DeleteKey(Ui::SortPanel::SortOrderKey);
    engine::PlayerPrefs::DeleteKey(Ui::SortPanel::SortTypeKey);
    const auto* source = engine::Resources::Current().Load("UI/Staff/SortPanel");
    ASSERT_NE(source, nullptr);
    auto& object = engine::Instantiate(*source, nullptr);
    auto* panel = object.GetComponent<Ui::SortPanel>();
    // The stored or default choice is put on the toggles in the start steps, so they are read one
    // frame after the panel is made.
    RunFrames(1);
    EXPECT_EQ(panel->SortOrderProperty.Value(), Ui::Nuvela::SortOrder::Asc);
    EXPECT_EQ(panel->SortTypeProperty.Value(), Ui::Nuvela::SortType::ID);
    EXPECT_TRUE(panel->transform().Find("Orders/Asc")->GetComponent<ui::Toggle>()->isOn());
    EXPECT_TRUE(panel->transform().Find("Types/ID")->GetComponent<ui::Toggle>()->isOn());
    // A choice is stored at once, whichever button closes the panel.
    panel->transform().Find("Types/Rarity")->GetComponent<ui::Toggle>()->SetIsOn(true);
    // Read through the static accessor and not from the panel, which shows that the choice is
    // already saved.
    EXPECT_EQ(Ui::SortPanel::SortType(), Ui::Nuvela::SortType::Rarity);
}

// The work list and its release panel.
class WorkScreenTest : public StaffScreensTest {
protected:
    // Read afresh after each move, because the rows belong to the scene and go with it.
    std::vector<Ui::WorkListRow*> WorkRows() {
        std::vector<Ui::WorkListRow*> rows;
        auto* contents = engine::GameObject::Find("WorkScene")->transform().Find("Contents");
        for (int i = 0; i < contents->childCount(); ++i)
            if (auto* row = contents->GetChild(i).GetComponent<Ui::WorkListRow>();
                row && !row->gameObject().isDestroyPending())
                rows.push_back(row);
        return rows;
    }
    // Looks at the object's own flag, not at its parents. A missing object counts as not shown, so
    // a misspelt path passes where false is expected.
    static bool Shown(engine::Component& on, const char* path) {
        auto* found = on.transform().Find(path);
        return found != nullptr && found->gameObject().activeSelf();
    }
};

// Covers the three states of a work, not held, held and at its maximum, each with enough funds and
// with too little, and follows the button that is shown.
TEST_F(WorkScreenTest, TheReleasePanel) {
    struct Case {
        const char* name;
        int workId;
        int releaseCount;  // 0: not held
        int money;
        int dia;
        bool enter;
        bool empty;
        const char* message;
        const char* price;  // "" none
        // How many marks are lit out of four in the rows for the count now and the count after the
        // release.
        int before;
        int after;
        const char* buyType;   // posted by enter, "" none
        const char* emptyShows;  // the notice or dialog screen the empty button opens, "" none
    };
    // A first release costs ReleaseMoney, a further one ExpansionDia, and having exactly the price
    // is enough: 300 passes and 299 does not. At 3 of 3 there is no price and no enter button, yet
    // too little dia still shows the empty button. At that point the marks read 0 before and 4
    // after.
    const Case cases[] = {
        {"not held, exact money", 3, 0, 300, 0, true, false, "Message_WorkRelease", "300", 0, 1, "money", ""},
        {"not held, short", 3, 0, 299, 0, false, true, "Message_WorkRelease", "300", 0, 1, "", "Message_Empty_Money"},
        {"held 1 of 3", 1, 1, 0, 50, true, false, "Message_WorkMoreRelease", "50", 1, 2, "dia", ""},
        {"held 1 of 3, dia short", 1, 1, 0, 49, false, true, "Message_WorkMoreRelease", "50", 1, 2, "", "YesNoScreen"},
        {"held at the maximum", 1, 3, 0, 50, false, false, "Message_CannotRelease", "", 0, 4, "", ""},
        {"held at the maximum, dia short", 1, 3, 0, 0, false, true, "Message_CannotRelease", "", 0, 4, "", "YesNoScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A count of 0 means that the work has no row at all. Row ID 9 differs from the work IDs,
        // so the work_id checked below cannot come from the row.
        Works(c.releaseCount ? std::vector<std::string>{R"({"ID":9,"WorkID":)" + std::to_string(c.workId) +
                                                        R"(,"ReleaseCount":)" + std::to_string(c.releaseCount) + "}"}
                             : std::vector<std::string>{});
        Profile profile;
        profile.Money = c.money;
        profile.DiaFree = c.dia;
        SetProfile(profile);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Work));
        RunFrames(2);
        auto rows = WorkRows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0]->gameObject().name(), Names::WorkListRow);
        // The rows stand in the order of the works 1 to 3, held or not, so the ID less one is the
        // index.
        PressRow(*rows[static_cast<std::size_t>(c.workId - 1)]);
        RunFrames(2);
        auto* panel = Live<Ui::WorkReleaseDetail>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shown(*panel, Names::Enter), c.enter);
        EXPECT_EQ(Shown(*panel, "btnEmpty"), c.empty);
        EXPECT_EQ(Text(*panel, "Message"), c.message);
        if (*c.price) {
            EXPECT_EQ(Text(*panel, "ReleaseValue/Value"), c.price);
            // The icon tells the currency: dia for a work already held, money for the first
            // release.
            EXPECT_EQ(Shown(*panel, "ReleaseValue/DiaIcon"), c.releaseCount > 0);
            EXPECT_EQ(Shown(*panel, "ReleaseValue/MoneyIcon"), c.releaseCount == 0);
        } else {
            EXPECT_FALSE(Shown(*panel, "ReleaseValue"));
            EXPECT_EQ(Text(*panel, "btnClose/Text"), "Ok text");
        }
        int before = 0, after = 0;
        for (int i = 0; i < 4; ++i) {
            // Each visible mark adds 1, as a bool counts as 0 or 1 in the sum.
            before += Shown(*panel, ("ReleaseCount/Prev/Before" + std::to_string(i)).c_str());
            after += Shown(*panel, ("ReleaseCount/Next/After" + std::to_string(i)).c_str());
        }
        EXPECT_EQ(before, c.before);
        EXPECT_EQ(after, c.after);
        // Too little money leads to a plain notice, too little dia to a question with two answers,
        // so different screens are searched.
        if (*c.emptyShows) {
            Press(*panel, "btnEmpty");
            RunFrames(3);
            if (std::string(c.emptyShows) == "YesNoScreen") {
                EXPECT_EQ(Dialogs("YesNoScreen").size(), 1u);
            } else {
                EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{c.emptyShows});
            }
        }
        const auto posted = LogAt("api/works/buy").size();
        if (*c.buyType) {
            Press(*panel, Names::Enter);
            UntilAnswered("api/works/buy", posted + 1);
            // The log holds the purchases of earlier cases too, so the form is read from its last
            // entry.
            const auto log = LogAt("api/works/buy");
            ASSERT_EQ(log.size(), posted + 1);
            std::string buyType, workId;
            for (const auto& [key, value] : log.back().form) {
                if (key == "buy_type") buyType = value;
                if (key == "work_id") workId = value;
            }
            EXPECT_EQ(buyType, c.buyType);
            EXPECT_EQ(workId, std::to_string(c.workId));
        }
        // Leaving the scene removes the panel and its dialogs, so the next case counts from
        // nothing.
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        RunFrames(2);
    }
}

TEST_F(WorkScreenTest, DuringTheTutorialsFirstReleaseOnlyWorkOneCanBeTapped) {
    SetTutorialFlag(4);
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Work));
    RunFrames(2);
    auto rows = WorkRows();
    ASSERT_EQ(rows.size(), 3u);
    // The other rows are listed but do not react, which leads the player to the first work.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->GetComponent<ui::Button>()->interactable(), i == 0) << i;
}

// The growth screen, entered with a staff member as the move's argument.
class GrowthTest : public StaffScreensTest {
protected:
    // Moves with the member's record as the argument, which the plain move helper does not carry.
    // The characteristic is inserted before the closing brace of the member's JSON. The result is
    // null if the screen was not reached, so callers check it.
    Ui::StaffDetail* Open(int level, int limitBreak, int characteristicPow = 0) {
        std::string member = Member(1, level, "", "", 0, limitBreak);
        member.insert(member.size() - 1, R"(,"CharacteristicPow":)" + std::to_string(characteristicPow));
        Staffs({member});
        // The arrival counter rises when the move is complete. Waiting for a change, for at most
        // 600 frames, ends the loop even if the move fails.
        const int before = arrivals_;
        Navigation().Navigator().MoveNavigate.Execute(SceneInfo::SceneName(S::Selvora_Scenes_StaffDetail),
                                                      lang::Object::Make(NuvelaData::UserStaffData(1)),
                                                      Dravo::Procedure::Scene::NavigateOption::UnloadThis);
        for (int i = 0; i < 600 && arrivals_ == before; ++i) RunFrames(1);
        RunFrames(2);
        return Live<Ui::StaffDetail>();
    }
    // Asks for the growth from the screen as its panel's button would, and returns the panel.
    Ui::StaffUpdateDetail* Ask(Ui::Nuvela::StaffUpdateType type) {
        Live<Scene::StaffDetailScene>()->ShowDetailContents(type);
        RunFrames(2);
        // Null when no panel opened. The screen itself must be live, since it is dereferenced to
        // make the request.
        return Live<Ui::StaffUpdateDetail>();
    }
    static bool Shown(engine::Component& on, const char* path) {
        auto* found = on.transform().Find(path);
        return found != nullptr && found->gameObject().activeSelf();
    }
    // Joins what is held with what is needed, so one text covers both, for example
    // "<color=red>1</color>/2" for one of two. Rows waiting for destruction are left out.
    static std::vector<std::string> Elements(Ui::StaffUpdateDetail& panel) {
        std::vector<std::string> texts;
        auto* contents = panel.transform().Find("Element/Contents");
        for (int i = 0; i < contents->childCount(); ++i) {
            auto& row = contents->GetChild(i);
            if (row.gameObject().isDestroyPending()) continue;
            texts.push_back(Text(*row.GetComponent<Ui::ElementRow>(), "Hold") + Text(*row.GetComponent<Ui::ElementRow>(), "Need"));
        }
        return texts;
    }
};

// Checks for the three kinds of growth whether enter or the empty button is shown, the values
// before and after, and the materials listed.
TEST_F(GrowthTest, TheGrowthPanelsChecks) {
    using T = Ui::Nuvela::StaffUpdateType;
    struct Case {
        const char* name;
        T type;
        int level, limitBreak, money, held;  // held: item 21 for a break, item 20 for a characteristic
        bool enter;
        const char* before;
        const char* after;
        std::vector<std::string> elements;
        bool elementSection;  // the template shows it until a panel hides it
    };
    // A level-up costs the NextExp of the current level: 100 is enough, 99 is not, and level 7 has
    // no row, so no money helps. A break needs its materials, and with no material rows it is free
    // to enter. A characteristic of 4 rises by the item's UpPoint of 3 to 7; the other
    // characteristics start at 0 and have no item to raise them.
    const Case cases[] = {
        {"level-up, money equal to NextExp", T::LevelUp, 1, 0, 100, 0, true, "Lv.1", "Lv.<color=red>2</color>", {}, false},
        {"level-up, one short", T::LevelUp, 1, 0, 99, 0, false, "Lv.1", "Lv.<color=red>2</color>", {}, false},
        {"level-up without a level row", T::LevelUp, 7, 0, 100000, 0, false, "Lv.7", "Lv.<color=red>8</color>", {}, false},
        {"first break, materials held exactly", T::LimitBreak, 10, 0, 0, 2, true, "Lv.10", "Lv.<color=red>20</color>",
         {"<color=red>2</color>/2"}, true},
        {"first break, one material short", T::LimitBreak, 10, 0, 0, 1, false, "Lv.10", "Lv.<color=red>20</color>",
         {"<color=red>1</color>/2"}, true},
        {"fourth break, no material rows", T::LimitBreak, 40, 3, 0, 0, true, "Lv.40", "Lv.<color=red>50</color>", {}, true},
        {"characteristic held once", T::LevelUp_Power, 1, 0, 0, 1, true, "4%", "<color=red>7</color>%",
         {"<color=red>1</color>/1"}, true},
        {"characteristic held 0", T::LevelUp_Power, 1, 0, 0, 0, false, "4%", "<color=red>7</color>%",
         {"<color=red>0</color>/1"}, true},
        // The item type is in the master but no item of it: the error, and the player stays.
        {"characteristic without an item", T::LevelUp_Tech, 1, 0, 0, 0, false, "0%", "<color=red>0</color>%", {}, true},
        // No such item type at all.
        {"characteristic without an item type", T::LevelUp_Intel, 1, 0, 0, 0, false, "0%", "<color=red>0</color>%", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile profile;
        profile.Money = c.money;
        SetProfile(profile);
        // The table has one number for what is held; the kind of growth decides which item it
        // counts.
        const int item = c.type == T::LimitBreak ? 21 : 20;
        Items(c.held ? std::vector<std::string>{R"({"ItemID":)" + std::to_string(item) + R"(,"Value":)" + std::to_string(c.held) + "}"}
                     : std::vector<std::string>{});
        // The 4 goes to CharacteristicPow, the value shown as 4% before the growth.
        ASSERT_NE(Open(c.level, c.limitBreak, 4), nullptr);
        // Taken before the panel is asked for, so an error raised by it adds one to this count.
        const auto errors = Dialogs("ConfirmScreen").size();
        auto* panel = Ask(c.type);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->gameObject().name(), Names::StaffUpdateDetail);
        EXPECT_EQ(Shown(*panel, Names::Enter), c.enter);
        EXPECT_EQ(Shown(*panel, "btnEmpty"), !c.enter);
        EXPECT_EQ(Text(*panel, "Update/StaffUpdateRow(Clone)/Prev"), c.before);
        EXPECT_EQ(Text(*panel, "Update/StaffUpdateRow(Clone)/Next"), c.after);
        EXPECT_EQ(Shown(*panel, "Element"), c.elementSection);
        if (c.elementSection) {
            EXPECT_EQ(Elements(*panel), c.elements);
        }
        // Recognised by the beginning of the case's name, so renaming those two cases changes what
        // is expected of them.
        const bool missing = std::string(c.name).rfind("characteristic without", 0) == 0;
        // The panel still opens when the item is missing, with the error on top of it and the
        // enter button hidden.
        EXPECT_EQ(Dialogs("ConfirmScreen").size(), errors + (missing ? 1 : 0));
        if (missing) {
            // Closing the error leaves the player on the screen.
            for (auto* screen : engine::FindObjectsOfType<Dravo::URP::Screen::ScreenPresenterBase>())
                if (screen->gameObject().name() == "ConfirmScreen" && !screen->gameObject().isDestroyPending())
                    dynamic_cast<Dravo::URP::DIalog::IConfirm*>(screen)->OkButton()->onClick().Invoke();
            RunFor(1);
            // After the confirmation the player must still be on the growth screen, not sent
            // elsewhere by the error.
            EXPECT_TRUE(SceneInfo::IsEqualScene(S::Selvora_Scenes_StaffDetail, GetEngine().Scenes().GetActiveScene()));
        }
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        RunFrames(2);
    }
}

// The screen was entered with a record of level 1 as its argument. The second panel must show the
// record now held by the client, not that argument.
TEST_F(GrowthTest, APanelOpenedAgainReadsTheHeldRecord) {
    Profile profile;
    profile.Money = 1000;
    SetProfile(profile);
    // Entered at level 1 with no break, so the first panel starts from "Lv.1".
    ASSERT_NE(Open(1, 0), nullptr);
    auto* first = Ask(Ui::Nuvela::StaffUpdateType::LevelUp);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Text(*first, "Update/StaffUpdateRow(Clone)/Prev"), "Lv.1");
    Press(*first, "btnClose");
    RunFrames(2);
    // As a level-up's answer stores it.
    Staffs({Member(1, 2, "", "")});
    auto* again = Ask(Ui::Nuvela::StaffUpdateType::LevelUp);
    ASSERT_NE(again, nullptr);
    // Level 2 can come from nowhere but the replaced collection, as the screen has not been
    // entered again.
    EXPECT_EQ(Text(*again, "Update/StaffUpdateRow(Clone)/Prev"), "Lv.2");
}

// The puzzle's select and result scenes, through the two stored hand-off keys.
class PuzzleScreensTest : public StaffScreensTest {
protected:
    // Adds the time of the last puzzle to an idle member, from which the rest is counted. The text
    // goes in before the closing brace.
    static std::string Rested(int id, const std::string& puzzleStart) {
        std::string member = Member(id, 1, "", "");
        member.insert(member.size() - 1, R"(,"PuzzleStartDays":")" + puzzleStart + "\"");
        return member;
    }
    // Takes rows from the whole scene and not from a list's children, in the order the engine
    // finds them.
    std::vector<Ui::StaffSelectListRow*> PuzzleRows() {
        std::vector<Ui::StaffSelectListRow*> rows;
        for (auto* row : LiveAll<Ui::StaffSelectListRow>()) rows.push_back(row);
        return rows;
    }
    // Finds a row by its member and not by position, and gives null if there is none. A row whose
    // model is not set yet is passed over before the model is read.
    static Ui::StaffSelectListRow* RowOf(int staffId) {
        for (auto* row : LiveAll<Ui::StaffSelectListRow>())
            if (row->StaffSelectModelProperty.Value() && row->StaffSelectModelProperty.Value()->Staff->ID() == staffId) return row;
        return nullptr;
    }
    void OpenSelect() {
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_PuzzleStaffSelect));
        RunFrames(2);
    }
    // Reads -1 when the key is missing, which tells a forgotten choice from a stored ID.
    static int StoredChoice() { return engine::PlayerPrefs::GetInt(Selvora::Scripts::Settings::PrefKey::PuzzleSelectStaffID, -1); }
};

// A choice left from an earlier visit must not start a puzzle. Entering the scene forgets it, and
// so does a start that finds no toggle on.
TEST_F(PuzzleScreensTest, AStartBeforeAnyChoiceAsksForOneAndForgetsTheKey) {
    Staffs({Member(1, 1, "", ""), Member(2, 1, "", "")});
    engine::PlayerPrefs::SetInt(Selvora::Scripts::Settings::PrefKey::PuzzleSelectStaffID, 2);
    OpenSelect();
    EXPECT_EQ(StoredChoice(), -1);
    auto* scene = engine::GameObject::Find("PuzzleStaffSelectScene");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(PuzzleRows().size(), 2u);
    EXPECT_EQ(PuzzleRows()[0]->gameObject().name(), Names::PuzzleStaffListRow);
    Press(*scene->GetComponent<Scene::PuzzleStaffSelector>(), "btnEmpty");
    RunFrames(2);
    // Exactly one notice, raised by the empty button, which stands in for the start until a member
    // has been chosen.
    EXPECT_EQ(Dialogs("NoticeScreen"), std::vector<std::string>{Scene::PuzzleStaffSelector::NoChoice});
    // The start itself, pressed with no toggle on (as a stale key would have it).
    engine::PlayerPrefs::SetInt(Selvora::Scripts::Settings::PrefKey::PuzzleSelectStaffID, 2);
    // Pressed through its event, so the start's own check is tested even though no choice has been
    // made.
    auto* battle = scene->transform().Find(Names::Battle);
    battle->GetComponent<ui::Button>()->onClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(StoredChoice(), -1);
    // The check has to stop the start before the call, not after a refusal by the server.
    EXPECT_TRUE(LogAt("api/puzzle_games/game_start").empty());
}

// Switching from one row to another is two events, and the first must not undo what the second
// stores.
TEST_F(PuzzleScreensTest, SwitchingChoicesStoresTheLastAndStartsWithIt) {
    Staffs({Member(1, 1, "", ""), Member(2, 1, "", "")});
    OpenSelect();
    auto* list = Live<Ui::StaffSelectList>();
    std::vector<int> events;  // 0 for none
    list->OnSelectStaffObservable.AsObservable()
        .Subscribe([&](const Ui::StaffSelectModelRef& model) { events.push_back(model ? model->Staff->ID() : 0); })
        .AddTo(*list);
    RowOf(1)->Toggle()->SetIsOn(true);
    // Drops the events of the first choice, so the expected list covers the switch alone.
    events.clear();
    RowOf(2)->Toggle()->SetIsOn(true);
    // The 0 comes from the first row being switched off and arrives ahead of the new choice. If it
    // came last, it would clear the stored ID.
    EXPECT_EQ(events, (std::vector{0, 2}));
    EXPECT_EQ(StoredChoice(), 2);
    auto* scene = engine::GameObject::Find("PuzzleStaffSelectScene");
    auto* battle = scene->transform().Find(Names::Battle);
    EXPECT_TRUE(battle->gameObject().activeSelf());
    battle->GetComponent<ui::Button>()->onClick().Invoke();
    UntilAnswered("api/puzzle_games/game_start", 1);
    const auto log = LogAt("api/puzzle_games/game_start");
    ASSERT_EQ(log.size(), 1u);
    std::string staffId;
    for (const auto& [key, value] : log[0].form)
        if (key == "staff_id") staffId = value;
    EXPECT_EQ(staffId, "2");
}

// The stand-in holds staff 1 alone, so a start with member 2 is refused; once its dialog has closed
// the select scene is loaded afresh (a new scene object, the stored choice forgotten).
TEST_F(PuzzleScreensTest, ARefusedStartReloadsTheSelectScene) {
    Staffs({Member(1, 1, "", ""), Member(2, 1, "", "")});
    OpenSelect();
    // A handle and not a pointer: it reads as null once the object has been destroyed, so it can
    // still be asked after the reload.
    const engine::Handle<engine::GameObject> first(engine::GameObject::Find("PuzzleStaffSelectScene"));
    ASSERT_NE(first.Get(), nullptr);
    // The client lists member 2 and lets it be chosen; the refusal comes from the server alone.
    RowOf(2)->Toggle()->SetIsOn(true);
    ASSERT_EQ(StoredChoice(), 2);
    first.Get()->transform().Find(Names::Battle)->GetComponent<ui::Button>()->onClick().Invoke();
    UntilAnswered("api/puzzle_games/game_start", 1);
    RunFrames(2);
    Dravo::URP::DIalog::IConfirm* error = nullptr;
    // Searches by interface, since the kind of dialog does not matter here. The cast to a
    // component is needed to reach its object and leave out one that is already closing.
    for (auto* screen : engine::FindObjectsOfType<Dravo::URP::DIalog::IConfirm>())
        if (!dynamic_cast<engine::Component*>(screen)->gameObject().isDestroyPending()) error = screen;
    ASSERT_NE(error, nullptr) << "the refusal's dialog";
    error->OkButton()->onClick().Invoke();
    // Time for the dialog to close and for the scene to be loaded again.
    RunFor(2);
    EXPECT_TRUE(SceneInfo::IsEqualScene(S::Selvora_Scenes_PuzzleStaffSelect, GetEngine().Scenes().GetActiveScene()));
    EXPECT_TRUE(first.Get() == nullptr || first.Get()->isDestroyPending()) << "the scene was loaded again";
    auto* again = engine::GameObject::Find("PuzzleStaffSelectScene");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first.Get());
    EXPECT_EQ(StoredChoice(), -1);
    EXPECT_FALSE(Live<Ui::StaffSelectList>()->ToggleGroup()->AnyTogglesOn());
    // The reload must not repeat the refused start.
    EXPECT_EQ(LogAt("api/puzzle_games/game_start").size(), 1u);
}

TEST_F(PuzzleScreensTest, ARestingRowIsNeverChosenAndItsRestsEndRebuildsTheList) {
    // Staff 1 played at 07:00:02 and rests until 09:00:02; Japan now is 09:00.
    JapanNow("2024-01-01 09:00:00");
    Staffs({Rested(1, "2024-01-01 07:00:03"), Member(2, 1, "", "")});
    OpenSelect();
    auto* resting = RowOf(1);
    ASSERT_NE(resting, nullptr);
    // The overlay shows that the member is resting, and the toggle under it does not react.
    EXPECT_TRUE(resting->transform().Find("NoSelected")->gameObject().activeSelf());
    EXPECT_FALSE(resting->Toggle()->interactable());
    // A choice is made on purpose before the rest ends, so the last check can show that the
    // rebuilt list has dropped it.
    RowOf(2)->Toggle()->SetIsOn(true);
    // Four seconds outlast the rest: two hours after 07:00:03 is 09:00:03, three seconds from the
    // time set above.
    RunFor(4);
    // Rebuilt: new rows, none on, the overlay gone.
    auto* rested = RowOf(1);
    ASSERT_NE(rested, nullptr);
    // A different row object shows that the list was built again instead of the old row being
    // changed.
    EXPECT_NE(rested, resting);
    EXPECT_FALSE(rested->transform().Find("NoSelected")->gameObject().activeSelf());
    EXPECT_FALSE(Live<Ui::StaffSelectList>()->ToggleGroup()->AnyTogglesOn());
}

// The member played an hour ago and is still resting, so the overlay with its recovery button is
// there to be pressed.
TEST_F(PuzzleScreensTest, TheRecoveryOffer) {
    JapanNow("2024-01-01 09:00:00");
    Staffs({Rested(1, "2024-01-01 08:00:00")});
    // Held below the item's Value of 2: the dialog opens with OK disabled.
    Items({R"({"ItemID":30,"Value":1})"});
    OpenSelect();
    Press(*RowOf(1), "NoSelected/RecoveryButton");
    RunFrames(3);
    Dravo::URP::DIalog::IConfirm* dialog = nullptr;
    // The dialog is told apart by its object's name, because other confirmation screens share its
    // interface.
    for (auto* screen : engine::FindObjectsOfType<Dravo::URP::Screen::ScreenPresenterBase>())
        if (screen->gameObject().name() == "ItemYesNoScreen" && !screen->gameObject().isDestroyPending())
            dialog = dynamic_cast<Dravo::URP::DIalog::IConfirm*>(screen);
    ASSERT_NE(dialog, nullptr);
    // One is held and two are needed, so the offer can be read but not accepted.
    EXPECT_FALSE(dialog->OkButton()->interactable());
    // None held: the item-empty panel instead.
    Items({});
    // Leaving and entering again removes the first dialog and builds the rows with nothing held.
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    OpenSelect();
    Press(*RowOf(1), "NoSelected/RecoveryButton");
    RunFrames(2);
    EXPECT_NE(Live<Ui::ItemEmptyPanel>(), nullptr);
}

// The result screen shows the count and items left by the puzzle and offers a video for them. The
// video needs items to be listed, no tutorial, and an ad that may play.
TEST_F(PuzzleScreensTest, TheResult) {
    struct Case {
        const char* name;
        int defeated;  // -1: no key
        std::vector<std::string> items;
        int tutorialFlag;
        std::vector<std::string> ads;
        const char* count;
        std::size_t rows;
        bool video;
    };
    const std::vector<std::string> two{R"({"ItemID":7,"StaffID":0,"Value":3})", R"({"ItemID":1,"StaffID":0,"Value":50})"};
    // The first case has no ad record either, yet shows no video, so the missing items decide it.
    // A missing record lets the ad play, and one that waits until 2030 hides the button. Thousands
    // are grouped, so 1234 reads "1,234".
    const Case cases[] = {
        {"no count stored", -1, {}, 99, {}, "0", 0, false},
        {"items, no ad setting", 1234, two, 99, {}, "1,234", 2, true},
        {"during the tutorial", 3, two, 4, {}, "3", 2, false},
        {"the puzzle ad waits", 3, two, 99, {R"({"AdSettingID":3,"NextPlayDays":"2030-01-01 00:00:00"})"}, "3", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.defeated < 0) {
            // The key is deleted and not set to 0, so the screen has to supply the 0 by itself.
            engine::PlayerPrefs::DeleteKey(Selvora::Scripts::Settings::PrefKey::PuzzleDefeatCount);
        } else {
            engine::PlayerPrefs::SetInt(Selvora::Scripts::Settings::PrefKey::PuzzleDefeatCount, c.defeated);
        }
        // Replaces the items of the previous case, including with an empty list.
        User().SetStageClearData(Collection<Db::StageClearData>(c.items));
        SetTutorialFlag(c.tutorialFlag);
        Ads(c.ads);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_PuzzleResult));
        RunFrames(2);
        auto* scene = Live<Scene::PuzzleResultScene>();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->gameObject().name(), Names::PuzzleResultScene);
        EXPECT_EQ(Text(*scene, "EnemyValue"), c.count);
        EXPECT_EQ(scene->transform().Find("GetContents")->childCount(), static_cast<int>(c.rows));
        EXPECT_EQ(scene->transform().Find("VideoButton")->gameObject().activeSelf(), c.video);
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        RunFrames(2);
    }
}

// A player taps a row where it stands: every row of a list on screen must take taps of its own,
// not lie under the next one.
TEST_F(PuzzleScreensTest, EachRowOnScreenTakesTapsOfItsOwn) {
    auto& eventObject = engine::GameObject::Create("EventSystem");
    // The object has to outlive the moves between the three scenes, since the lambda below keeps a
    // pointer to its component.
    eventObject.DontDestroyOnLoad();
    auto* events = eventObject.AddComponent<ui::EventSystem>();
    Staffs({Member(1, 1, "", ""), Member(2, 1, "", ""), Member(3, 1, "", "")});
    // Rows of a list, each probed where it stands.
    auto expectEachReached = [events](const std::vector<engine::GameObject*>& rows, const char* list) {
        // With a single row there would be no neighbour to cover it, and the check would prove
        // nothing.
        ASSERT_GE(rows.size(), 2u) << list;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A locked row refuses the finger itself; nothing else may stand over it.
            const ui::TapResult probe = events->Probe(*rows[i]);
            // A row counts as reached if the probe gets to it, or if it is the row itself that
            // refuses as not interactable. A refusal by another object means that something lies
            // on top.
            const bool own = probe.reached() ||
                             (probe.outcome == ui::TapOutcome::NotInteractable && probe.blocker.Get() == rows[i]);
            EXPECT_TRUE(own) << list << " row " << i << ": " << probe.Describe();
        }
    };
    // Takes vectors of different row types and turns them into their objects, so one check serves
    // the four lists.
    auto objects = [](auto rows) {
        std::vector<engine::GameObject*> found;
        for (auto* row : rows) found.push_back(&row->gameObject());
        return found;
    };

    OpenStaff();
    expectEachReached(objects(Rows()), "staff list");
    // Opens the works for the first member; the locked third work among them is the row that
    // refuses by itself.
    TapRow(0);
    expectEachReached(objects(LiveAll<Ui::WorkSetListRow>()), "works to dispatch to");

    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Work));
    RunFrames(2);
    expectEachReached(objects(LiveAll<Ui::WorkListRow>()), "work list");

    OpenSelect();
    expectEachReached(objects(PuzzleRows()), "puzzle staff");
    // Switched off first, since Destroy may take effect later and the event system should stop at
    // once.
    eventObject.SetActive(false);
    engine::Destroy(&eventObject);
}

}  // namespace
}  // namespace Content::Club
