// The world's clock decides when works end, rests start, game days turn and the tapping game's
// levels rise.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <stdexcept>
#include <string>

#include "tools/standin/Routes.h"

namespace qx::standin {
namespace {

// 2024-01-01 00:00 UTC, 09:00 in Japan.
constexpr std::int64_t kNine = 1704067200;
constexpr std::int64_t kHour = 3600;

// Runs the route handlers directly on a World in memory, with no server or network between. Tests
// move time by setting utcNowSeconds before a call, so no test has to wait for it.
class WorldClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loading afresh drops everything earlier calls changed; one test below calls SetUp itself
        // between its cases for that reason.
        world = World::Load(QX_SAMPLE_MASTER_JSON, QX_SAMPLE_PLAYER_JSON);
        world.utcNowSeconds = kNine;
    }
    boost::json::object Post(const std::string& path, FormFields form = {}) {
        form.insert(form.begin(), {"user_id", "1001"});
        const Answer answer = KnownRoutes().at(path)(world, Request{path, std::move(form)});
        return boost::json::parse(answer.body).as_object();
    }
    bool DayTurned() { return Post("api/users/check_date_change").at("LoginFlg").as_bool(); }
    void Login() { Post("api/users/login", {{"uid", "sample-uid-1001"}}); }
    Account& Player() { return *world.Find(1001); }
    // The reference points into the player's own JSON, so the tests look the row up again after
    // each call. A missing staff throws and fails the test.
    boost::json::object& Staff(std::int64_t staffId) {
        for (auto& row : Player().data["UserStaffs"].as_array())
            if (row.at("StaffID").to_number<std::int64_t>() == staffId) return row.as_object();
        throw std::out_of_range("no staff");
    }

    World world;
};

TEST_F(WorldClockTest, AWorkEndsItsMinutesAfterTheWorldsClockAndARestStartsWithTheBattle) {
    // Staff 46 is idle; work 1 (30 x (1 + 1 % 8) = 60 minutes) is released.
    world.utcNowSeconds = kNine + 2 * kHour + 15 * 60;
    // The clock stands at 09:00 plus 2:15 in Japan, so the work starts at 11:15 and its 60 minutes
    // end at 12:15. The rows hold Japanese time although the clock counts in UTC.
    Post("api/works/consign", {{"Dispatch", R"({"Dispatch" : [{"StaffID":46,"WorkID":1}]})"}});
    EXPECT_EQ(std::string(Staff(46).at("StartDays").as_string()), "2024-01-01 11:15:00");
    EXPECT_EQ(std::string(Staff(46).at("EndDays").as_string()), "2024-01-01 12:15:00");
    world.utcNowSeconds = kNine + 5 * kHour;
    Post("api/puzzle_games/game_start", {{"staff_id", "51"}});
    EXPECT_EQ(std::string(Staff(51).at("PuzzleStartDays").as_string()), "2024-01-01 14:00:00");
    Post("api/puzzle_games/staff_recovery", {{"staff_id", "51"}});
    EXPECT_EQ(std::string(Staff(51).at("PuzzleStartDays").as_string()), "");
}

// 09:00 plus 20 hours is 05:00 in Japan, where the game day turns; one minute less is still the
// old day. In the last case the login at 03:00 falls before that turn, so two hours are enough for
// a new day.
TEST_F(WorldClockTest, TheGameDayTurnsAtFiveInJapanForTheDayCheckAndTheLoginBonus) {
    const struct {
        const char* name;
        std::int64_t loginAt, checkAt;
        bool turned;
    } cases[] = {
        {"the same morning", kNine, kNine + 3 * kHour, false},
        {"midnight in Japan is the same game day", kNine, kNine + 15 * kHour, false},
        {"04:59 the next morning", kNine, kNine + 20 * kHour - 60, false},
        {"05:00 the next morning", kNine, kNine + 20 * kHour, true},
        {"a login at 03:00 belongs to the day before", kNine + 18 * kHour, kNine + 20 * kHour, true},
    };
    for (const auto& c : cases) {
        SetUp();
        world.utcNowSeconds = c.loginAt;
        Login();
        // Counted after the first login, so the bonus that login may bring is not taken for the
        // second one's.
        const std::size_t presents = Player().data["UserPresents"].as_array().size();
        world.utcNowSeconds = c.checkAt;
        // Checked before the second login, so the answer is measured against the first.
        EXPECT_EQ(DayTurned(), c.turned) << c.name;
        Login();
        EXPECT_EQ(Player().data["UserPresents"].as_array().size() > presents, c.turned)
            << c.name << ": the next day's login bonus arrives with the new game day only";
    }
}

TEST_F(WorldClockTest, TheLoginsVideoGivesTheDaysBonusAgainAndOtherVideosTheAdItem) {
    // Returns a copy of the newest present, which stays valid when a later call adds to the array.
    auto lastPresent = [&] { return Player().data["UserPresents"].as_array().back().as_object(); };
    Login();
    // Campaign 1's first day: ten of item 22; campaign 2 starts in February.
    const struct {
        // The item is 22 in each case, so it is the value that tells them apart: category 5
        // repeats the login's ten, the others give one.
        const char* category;
        std::int64_t item, value;
    } cases[] = {{"5", 22, 10}, {"1", 22, 1}, {"8", 22, 1}};
    for (const auto& c : cases) {
        Post("api/ads/play", {{"ad_category_id", c.category}});
        EXPECT_EQ(lastPresent().at("ItemID").to_number<std::int64_t>(), c.item) << c.category;
        EXPECT_EQ(lastPresent().at("Value").to_number<std::int64_t>(), c.value) << c.category;
    }
}

// The thresholds are 20, 80 and 4500 for levels 1, 2 and 15. Experience is a running total that a
// level does not use up: from level 1, a gain of 80 passes both 20 and 80 and ends at level 3, and
// 1234 + 3266 is exactly 4500, enough for level 16.
TEST_F(WorldClockTest, TheTappingGamesWorkLevelRisesAtTwentyTimesTheLevelSquared) {
    const struct {
        std::int64_t level, exp, gained;
        std::int64_t levelUps, levelAfter;
    } cases[] = {
        {1, 0, 0, 0, 1},   {1, 0, 19, 0, 1},  {1, 0, 20, 1, 2},      {1, 0, 80, 2, 3},
        {2, 70, 10, 1, 3}, {15, 1234, 1500, 0, 15}, {15, 1234, 3266, 1, 16},
    };
    for (const auto& c : cases) {
        // Read again after the call, so the handler has to change this row in place; replacing the
        // array would leave the reference dangling. The cases share one world, and setting both
        // fields gives each its own start.
        auto& levels = Player().data["UserLevels"].as_array()[0].as_object();
        levels["WorkLevel"] = c.level;
        levels["WorkExp"] = c.exp;
        const auto answer = Post("api/tap_games/game_end", {{"work_exp", std::to_string(c.gained)},
                                                            {"GetItems", ""},
                                                            {"tap_count", "3"}});
        const std::string where = std::to_string(c.level) + "/" + std::to_string(c.exp) + "+" + std::to_string(c.gained);
        EXPECT_EQ(answer.at("LevelUpCount").to_number<std::int64_t>(), c.levelUps) << where;
        EXPECT_EQ(levels.at("WorkLevel").to_number<std::int64_t>(), c.levelAfter) << where;
        EXPECT_EQ(levels.at("WorkExp").to_number<std::int64_t>(), c.exp + c.gained) << where;
    }
}

}  // namespace
}  // namespace qx::standin
