// A new player's whole game on the sample world, call by call through the stand-in's rules: the
// tutorial's start and end, then each paid or growing step the game's road takes.
#include <gtest/gtest.h>

#include <algorithm>

#include <boost/json.hpp>

#include <string>

#include "tools/standin/Routes.h"
#include "tools/standin/routes/RoadStart.h"

namespace qx::standin {
namespace {

// 2024-01-01 09:00 in Japan.
constexpr std::int64_t kMorning = 1704067200;

// Keeps a world in memory and one account in it, and posts forms straight to the route functions,
// with no server or network between. Some helpers look ids up in the master tables, so that the
// same steps can run on a world with other ids.
class RoadTest : public ::testing::Test {
protected:
    void SetUp() override { Start(QX_SAMPLE_MASTER_JSON, 1); }
    // A new player of the world of that master, with that character (0: the first).
    void Start(const char* masterPath, std::int64_t characterId) {
        world = World::Load(masterPath, "");
        world.utcNowSeconds = kMorning;
        // Cleared before the first post: Post adds user_id when an account is set, and on a second
        // Start the old pointer would lead into the world just replaced.
        account = nullptr;
        if (characterId == 0) characterId = Of(world.master.at("Characters").as_array().at(0).as_object(), "ID");
        const Answer made = Post("api/users/add", {{"name", "Mika"}, {"character_id", std::to_string(characterId)},
                                                   {"version", "1"}, {"os", "t"}, {"lang", "ja"}});
        ASSERT_EQ(Status(made), "Success") << made.body;
        // Points into world, so it lasts no longer than the world loaded above; another Start sets
        // it anew. The assertion before it leaves just this function, so after a failed creation
        // account stays null.
        account = &world.accounts.begin()->second;
    }

    Answer Post(const std::string& path, FormFields form) {
        // user_id goes in front of the given fields, so callers leave it out. The form was taken
        // by value and can be changed here.
        if (account != nullptr) form.insert(form.begin(), {"user_id", std::to_string(account->Id())});
        return KnownRoutes().at(path)(world, Request{path, std::move(form)});
    }
    static std::string Status(const Answer& answer) {
        return std::string(boost::json::parse(answer.body).at("Result").at("Status").as_string());
    }
    // Posts and expects a success; the answer's body.
    boost::json::object Step(const std::string& path, FormFields form) {
        const Answer answer = Post(path, std::move(form));
        // EXPECT, as gtest's ASSERT needs a function returning void. A refused step is therefore
        // recorded and the play goes on, so later failures can follow from the first one.
        EXPECT_EQ(Status(answer), "Success") << path << ": " << answer.body;
        return boost::json::parse(answer.body).as_object();
    }
    std::int64_t Profile(const char* key) { return account->Profile().at(key).to_number<std::int64_t>(); }
    // Gives 0 both for an item without a row and for a row whose Value is 0, and reads the first
    // row with that id.
    std::int64_t Held(std::int64_t itemId) {
        for (const auto& row : account->data["UserItems"].as_array())
            if (row.at("ItemID").to_number<std::int64_t>() == itemId) return row.at("Value").to_number<std::int64_t>();
        return 0;
    }
    // Counts from 0, while MasterId counts from 1: Staff(0) is the player's first staff,
    // MasterId("Staffs", 1) the master's first.
    boost::json::object& Staff(std::size_t place) { return account->data["UserStaffs"].as_array().at(place).as_object(); }
    static std::int64_t Of(const boost::json::object& row, const char* key) { return row.at(key).to_number<std::int64_t>(); }

    // The id of the row at `place` (from 1) of a master table, or of its first row that `fits`.
    std::string MasterId(const char* table, std::size_t place) {
        return std::to_string(Of(world.master.at(table).as_array().at(place - 1).as_object(), "ID"));
    }
    template <class Fits>
    std::string FirstId(const char* table, Fits fits) {
        for (const auto& row : world.master.at(table).as_array())
            if (fits(row.as_object())) return std::to_string(Of(row.as_object(), "ID"));
        // Ids are numbers written out, so "none" matches no row: ItemOfType with an unknown type
        // name ends in "none" too.
        return "none";
    }
    std::string ItemOfType(const char* typeName) {
        const std::string type = FirstId("ItemTypes", [&](const boost::json::object& row) {
            return row.at("Name").as_string() == typeName;
        });
        return FirstId("Items", [&](const boost::json::object& row) { return std::to_string(Of(row, "ItemTypeID")) == type; });
    }
    std::string FirstStaff() { return MasterId("Staffs", 1); }
    std::string Dispatch(const std::string& staffId) {
        return R"({"Dispatch" : [{"StaffID":)" + staffId + R"(,"WorkID":1}]})";
    }

    // The tutorial's steps as the stand-in sees them: the first work, its dispatch, time saved,
    // the reward, a level-up, the atelier's costume, the club step and its mission.
    void PlayTheTutorial() {
        PlayTheTutorialUpToItsMission();
        Step("api/missions/order_mission_comp", {{"order_mission_id", MasterId("OrderMissions", 1)}});
    }
    // Stops one call short of the whole tutorial, so that a test can change the account before the
    // closing mission. The clock is not moved between these calls, so the work gets to its reward
    // through use_item rather than by waiting.
    void PlayTheTutorialUpToItsMission() {
        Step("api/works/buy", {{"work_id", "1"}, {"buy_type", "money"}});
        Step("api/works/consign", {{"Dispatch", Dispatch(FirstStaff())}});
        Step("api/works/use_item", {{"staff_id", FirstStaff()}});
        Step("api/works/recompense", {{"mode", "One"}, {"staff_id", FirstStaff()}});
        Step("api/staffs/level_up", {{"staff_id", FirstStaff()}, {"up_level", "1"}});
        Step("api/avatars/creating", {{"avatar_id", "1"}});
        Step("api/puzzle_games/game_start", {{"staff_id", FirstStaff()}});
        Step("api/clubs/enter_shop", {});
        Step("api/clubs/exit_shop", {});
        Step("api/clubs/exit_shop", {});
    }

    World world;
    Account* account = nullptr;
};

TEST_F(RoadTest, TheTutorialsStartPaysItsWorkItsLevelUpAndItsCostume) {
    PlayTheTutorial();
    EXPECT_EQ(Profile("TutorialFlg"), 99);
    EXPECT_EQ(Of(Staff(0), "Level"), 2);
}

// Checks the stock that the long road test below spends. The two dia balances are added up: 3000
// for the draws plus 200, 180 and 90 asks for at least 3470. CharacteristicPow acts as a
// percentage in the blow's check: Power 800 with CharacteristicPow 140 gives 800 * 140 / 100 =
// 1120, just enough, and the division drops the remainder.
TEST_F(RoadTest, TheStartAtTheTutorialsEndCoversWhatTheRoadSpends) {
    PlayTheTutorial();
    // Ten draws of 300 dia, an item (at most 200), a costume (at most 180) and a work slot (at most
    // 90) for dia.
    EXPECT_GE(Profile("DiaFree") + Profile("DiaToll"), 3000 + 200 + 180 + 90);
    EXPECT_EQ(Profile("CharaTicket"), 3);
    EXPECT_GE(Held(22), 300) << "a draw with tickets";
    EXPECT_GE(Held(7), 1) << "a time-saving item";
    for (std::int64_t kind : {14, 15, 16, 17}) EXPECT_GE(Held(kind), 1) << "characteristic item " << kind;
    ASSERT_EQ(account->data["UserStaffs"].as_array().size(), 2u);
    EXPECT_EQ(Of(Staff(1), "Level"), 40) << "staff 2 (rarity 2) at its cap of 40, ready for a break";
    // A blow of a three-chain beats an enemy of level 1 (1120 hp) at once.
    for (std::size_t place : {0u, 1u})
        EXPECT_GE(Of(Staff(place), "Power") * Of(Staff(place), "CharacteristicPow") / 100, 1120) << place;
    // Presents must be waiting, or receiving them later on the road would prove nothing.
    EXPECT_FALSE(account->data["UserPresents"].as_array().empty());
    EXPECT_FALSE(account->data["UserFixedMessages"].as_array().empty());
}

// Three time-saving items after the tutorial, whether its time-saving step spent the start's own
// item or a tutorial left one over.
TEST_F(RoadTest, TheTimeSavingItemsStandAtThreeWhateverTheTutorialLeft) {
    // The expected counts are 3, 3 and 5: the reward fills up to three and leaves a larger count
    // alone. Adding three would give 3, 4 and 8, and setting to three would cut the 5 down.
    for (const std::int64_t leftOver : {0, 1, 5}) {
        SCOPED_TRACE(leftOver);
        SetUp();
        const std::int64_t saver = std::stoll(ItemOfType("WorkTimeSaving"));
        PlayTheTutorialUpToItsMission();
        auto& items = account->data["UserItems"].as_array();
        auto held = std::find_if(items.begin(), items.end(),
                                 [&](const boost::json::value& row) { return row.at("ItemID").to_number<std::int64_t>() == saver; });
        // Changes the row in place when there is one: Held reads the first match, so a second row
        // for the same item would go unseen.
        if (held != items.end()) held->as_object()["Value"] = leftOver;
        else items.push_back(boost::json::object{{"ItemID", saver}, {"Value", leftOver}});
        Step("api/missions/order_mission_comp", {{"order_mission_id", MasterId("OrderMissions", 1)}});
        ASSERT_EQ(Profile("TutorialFlg"), 99);
        EXPECT_EQ(Held(saver), std::max<std::int64_t>(3, leftOver));
    }
}

// One long play whose steps build on each other: a dispatch before its reward, a game_start before
// its game_clear, and counts read shortly before the step they are compared with. Moving a step
// can change a later balance.
TEST_F(RoadTest, EveryPaidAndGrowingStepOfTheRoadIsAccepted) {
    PlayTheTutorial();
    world.utcNowSeconds += 3 * 3600;  // the tutorial's battle rest is over
    Step("api/users/login", {{"uid", std::string(account->Profile().at("Uid").as_string())}});
    Step("api/clubs/enter_shop", {});
    Step("api/clubs/exit_shop", {});

    Step("api/works/consign", {{"Dispatch", R"({"Dispatch" : [{"StaffID":1,"WorkID":1}]})"}});
    const std::int64_t savers = Held(7);
    Step("api/works/use_item", {{"staff_id", "1"}});
    EXPECT_EQ(Held(7), savers - 1);
    Step("api/works/recompense", {{"mode", "All"}});
    Step("api/works/consign", {{"Dispatch", R"({"Dispatch" : [{"StaffID":1,"WorkID":1}]})"}});
    Step("api/works/ad_comp", {{"staff_id", "1"}});
    Step("api/works/recompense", {{"mode", "All"}});
    Step("api/works/buy", {{"work_id", "1"}, {"buy_type", "dia"}});  // the second slot
    // Read after the rewards and the slot's purchase, so the difference below is the level-up's
    // price alone.
    const std::int64_t money = Profile("Money");
    Step("api/staffs/level_up", {{"staff_id", "1"}, {"up_level", "1"}});
    // The price goes by the level held before the step, 2 after the tutorial: 100 * 2 + 50 = 250.
    EXPECT_EQ(Profile("Money"), money - (100 * 2 + 50)) << "level 2 of rarity 1";
    // Staff 2's first break takes two of item 131 and one of item 132.
    ASSERT_EQ(Held(131), 2);
    // With exactly these counts, a sum of 0 after the break means that both materials were used
    // up.
    ASSERT_EQ(Held(132), 1);
    Step("api/staffs/limit_break", {{"staff_id", "2"}});
    EXPECT_EQ(Of(Staff(1), "LimitBreakNum"), 1);
    EXPECT_EQ(Held(131) + Held(132), 0) << "the break takes its materials";
    const std::int64_t pow = Of(Staff(0), "CharacteristicPow");
    Step("api/staffs/use_item", {{"staff_id", "1"}, {"item_id", "14"}});
    EXPECT_EQ(Of(Staff(0), "CharacteristicPow"), pow + 5) << "item 14 adds its UpPoint";

    Step("api/puzzle_games/game_start", {{"staff_id", "2"}});
    // The clock stands at 09:00 plus the three hours added above, written in Japan's time.
    EXPECT_EQ(std::string(Staff(1).at("PuzzleStartDays").as_string()), "2024-01-01 12:00:00") << "the rest starts";
    const std::int64_t coins = Held(1);
    Step("api/puzzle_games/game_clear", {{"value", "2"}});
    EXPECT_EQ(Held(1), coins + 20);
    // The clear adds 20 and the first ad_comp another 20; the second ad_comp is still answered
    // with Success but pays nothing.
    Step("api/puzzle_games/ad_comp", {});
    EXPECT_EQ(Held(1), coins + 40) << "the double-up video gives the battle's reward again";
    Step("api/puzzle_games/ad_comp", {});
    EXPECT_EQ(Held(1), coins + 40) << "once";

    // Whatever the tutorial's visit scored, the first scoring visit after it levels up.
    const auto tapped = Step("api/tap_games/game_end", {{"work_exp", "1"}, {"GetItems", ""}, {"tap_count", "1"}});
    EXPECT_EQ(Of(tapped, "LevelUpCount"), 1);
    const auto idle = Step("api/tap_games/game_end", {{"work_exp", "0"}, {"GetItems", ""}, {"tap_count", "0"}});
    EXPECT_EQ(Of(idle, "LevelUpCount"), 0);

    Step("api/gachas/index", {{"gacha_type_id", "1"}, {"type", "Ticket"}, {"mode", "One"}});
    Step("api/gachas/index", {{"gacha_type_id", "1"}, {"type", "Dia"}, {"mode", "Continuous"}});
    Step("api/exchanges/get_item", {{"exchange_id", "1"}, {"exchange_item_id", "1"}});
    Step("api/items/buy", {{"buy_type", "dia"}, {"value", "1"}, {"item_id", "4"}});
    Step("api/avatars/buy", {{"avatar_id", "61"}});
    Step("api/items/get_present", {{"mode", "All"}});
    EXPECT_TRUE(account->data["UserPresents"].as_array().empty());

    // The road's play readied missions of its kinds; each can be received.
    int ready = 0;
    // Walks a copy, because the posts inside can write to the account's missions while the loop
    // runs. Missions that become ready during the loop are not visited.
    for (const auto& row : boost::json::array(account->data["UserOrderMissions"].as_array()))
        if (Of(row.as_object(), "ReceiptFlg") == 1) {
            ++ready;
            Step("api/missions/order_mission_comp",
                 {{"order_mission_id", std::to_string(Of(row.as_object(), "OrderMissionID"))}});
        }
    EXPECT_GE(ready, 4) << "login, order or work, puzzle, tap, gacha";
}

// The second world's other ids and prices, read from its master as a script reads the screens.
TEST_F(RoadTest, TheSecondWorldsPlayerGetsThroughTheSamePaidSteps) {
    Start(QX_SECOND_MASTER_JSON, 0);
    // A failed assertion inside Start returns from Start alone, so the test has to stop here
    // itself.
    ASSERT_NE(account, nullptr);
    ASSERT_NE(FirstStaff(), "1") << "a world of its own";
    PlayTheTutorial();
    EXPECT_EQ(Profile("TutorialFlg"), 99);
    const std::string second = MasterId("Staffs", 2);
    Step("api/staffs/level_up", {{"staff_id", FirstStaff()}, {"up_level", "1"}});
    Step("api/staffs/limit_break", {{"staff_id", second}});
    Step("api/staffs/use_item", {{"staff_id", FirstStaff()}, {"item_id", ItemOfType("CharacteristicRed")}});
    Step("api/puzzle_games/game_start", {{"staff_id", second}});
    Step("api/gachas/index", {{"gacha_type_id", "1"}, {"type", "Ticket"}, {"mode", "One"}});
    Step("api/gachas/index", {{"gacha_type_id", "1"}, {"type", "Dia"}, {"mode", "Continuous"}});
    Step("api/exchanges/get_item", {{"exchange_id", "1"}, {"exchange_item_id", "1"}});
    const std::string item = FirstId("Items", [](const boost::json::object& row) { return Of(row, "Dia") > 0; });
    Step("api/items/buy", {{"buy_type", "dia"}, {"value", "1"}, {"item_id", item}});
    const std::string costume = FirstId("Avatars", [](const boost::json::object& row) {
        return Of(row, "ShopFlg") == 1 && Of(row, "Dia") > 0;
    });
    Step("api/avatars/buy", {{"avatar_id", costume}});
    Step("api/items/get_present", {{"mode", "All"}});
}

TEST_F(RoadTest, ACreditedReceiptCountsTowardsTheMonthsSpendingOnce) {
    auto spent = [&] { return Of(Step("api/users/billing_data", {}), "UserMonthlyPrice"); };
    EXPECT_EQ(spent(), 0);
    // Pack 2: 300 dia for 600.
    const std::string receipt = R"({"orderId":"o-1","productId":"club.dia.pack02","purchaseToken":"p-1"})";
    Step("api/billings/android_check_receipt", {{"dia_id", "2"}, {"receipts", receipt}});
    EXPECT_EQ(spent(), 600);
    EXPECT_EQ(Profile("DiaToll"), 300);
    // The same receipt again is answered with Success, yet the total stays 600, not 1200, and the
    // dia 300, not 600.
    Step("api/billings/android_check_receipt", {{"dia_id", "2"}, {"receipts", receipt}});
    EXPECT_EQ(spent(), 600) << "a receipt credited before pays nothing more";
    EXPECT_EQ(Profile("DiaToll"), 300);
}

// Calls road::Done directly for a player read from a file, in a world apart from the fixture's.
// Comparing the serialized missions catches a change in any of their fields, not just in
// ReceiptFlg.
TEST_F(RoadTest, APlayerWhoDidNotFinishTheTutorialHereReadiesNoMissions) {
    World sample = World::Load(QX_SAMPLE_MASTER_JSON, QX_SAMPLE_PLAYER_JSON);
    Account& player = *sample.Find(1001);
    const std::string before = boost::json::serialize(player.data["UserOrderMissions"]);
    for (const char* kind : {"Login", "Work", "Tap", "Puzzle", "Gacha", "Order"}) road::Done(sample, player, kind);
    EXPECT_EQ(boost::json::serialize(player.data["UserOrderMissions"]), before);
}

}  // namespace
}  // namespace qx::standin
