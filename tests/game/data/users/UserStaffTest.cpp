/*
 * Reads staff rows from JSON and checks their fields, then the answers computed from their times:
 * working, work completed and resting after a puzzle battle. Those answers compare stored times
 * with the Japan clock, so the tests set that clock before they ask. The boundary cases sit one
 * second either side of a limit or exactly on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/users/UserStaff.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database::Users {
namespace {

using lang::DateTime;

class UserStaffTest : public Testing::RecordTest {
protected:
    static UserStaff Staff(const std::string& json) { return ReadRow<UserStaff>(json); }
    // Builds a row in which only the battle time varies. It has no work ID and no work times, so
    // the staff is idle, and an empty argument means no battle was fought.
    static UserStaff Battle(const char* puzzleStart) {
        return Staff(
            std::string(R"({"StaffID":1,"Level":1,"LimitBreakNum":0,"Exp":0,"Hp":10,"PuzzleStartDays":")") +
            puzzleStart + R"(","Power":1,"Intelligence":1,"Charm":1,"Technology":1,
            "CharacteristicPow":0,"CharacteristicInt":0,"CharacteristicCha":0,"CharacteristicTec":0})");
    }
};

TEST_F(UserStaffTest, ReadsInTheServersOrder) {
    const UserStaff staff =
        Staff(R"({"StaffID":7,"Level":12,"LimitBreakNum":2,"Exp":340,"Hp":90,"UserWorkID":4,
        "StartDays":"2024-05-01 09:00:00","EndDays":"2024-05-01 10:00:00","PuzzleStartDays":"2024-05-01 08:00:00",
        "Power":11,"Intelligence":12,"Charm":13,"Technology":14,"Recovery":15,
        "CharacteristicPow":1,"CharacteristicInt":2,"CharacteristicCha":3,"CharacteristicTec":4})");

    EXPECT_TRUE(staff.IsReadCompleted());
    EXPECT_EQ(staff.StaffID(), 7);
    EXPECT_EQ(staff.Level(), 12);
    EXPECT_EQ(staff.LimitBreakNum(), 2);
    EXPECT_EQ(staff.Exp(), 340);
    EXPECT_EQ(staff.Hp(), 90);
    EXPECT_EQ(staff.UserWorkID(), 4);
    EXPECT_EQ(staff.StartDays(), DateTime(2024, 5, 1, 9));
    EXPECT_EQ(staff.EndDays(), DateTime(2024, 5, 1, 10));
    EXPECT_EQ(staff.PuzzleStartDays(), DateTime(2024, 5, 1, 8));
    EXPECT_EQ(staff.Power(), 11);
    EXPECT_EQ(staff.Intelligence(), 12);
    EXPECT_EQ(staff.Charm(), 13);
    EXPECT_EQ(staff.Technology(), 14);
    EXPECT_EQ(staff.Recovery(), 15);
    EXPECT_EQ(staff.CharacteristicPow(), 1);
    EXPECT_EQ(staff.CharacteristicInt(), 2);
    EXPECT_EQ(staff.CharacteristicCha(), 3);
    EXPECT_EQ(staff.CharacteristicTec(), 4);
}

// "Power" is required and stands after the three times, so those are kept while everything that
// follows it is lost.
TEST_F(UserStaffTest, MissingPowerKeepsTheTimesAndZeroesEveryLaterField) {
    const UserStaff staff = Staff(R"({"StaffID":7,"Level":12,"LimitBreakNum":2,"Exp":340,"Hp":90,
        "StartDays":"2024-05-01 09:00:00","EndDays":"2024-05-01 10:00:00","PuzzleStartDays":"2024-05-01 08:00:00",
        "Intelligence":12,"Charm":13,"Technology":14,"Recovery":15,"CharacteristicPow":1})");

    EXPECT_FALSE(staff.IsReadCompleted());
    EXPECT_EQ(staff.Hp(), 90);
    // UserWorkID is absent too, but that only leaves 0 and does not stop the reading, as the times
    // after it show.
    EXPECT_EQ(staff.UserWorkID(), 0);
    EXPECT_EQ(staff.EndDays(), DateTime(2024, 5, 1, 10));
    EXPECT_EQ(staff.PuzzleStartDays(), DateTime(2024, 5, 1, 8));
    // The JSON does give 12 here; it was never reached.
    EXPECT_EQ(staff.Intelligence(), 0);
    EXPECT_EQ(staff.Recovery(), 0);
    EXPECT_EQ(staff.CharacteristicPow(), 0);
    EXPECT_EQ(Logs().size(), 1u);
}

// An idle staff counts as completed although no work was ever done, so IsWorkCompleted() alone
// does not tell a finished job from none. IsWorking() makes that difference.
TEST_F(UserStaffTest, IdleStaffIsNotWorkingAndCountsAsCompleted) {
    SetJapanNow(DateTime(2024, 5, 1, 12));
    const UserStaff idle = Battle("");
    EXPECT_FALSE(idle.IsWorking());
    EXPECT_TRUE(idle.IsWorkCompleted());
    EXPECT_FALSE(idle.IsPuzzleSelected());
}

TEST_F(UserStaffTest, WorkCompletesOnceItsEndLiesBehindJapanTime) {
    const UserStaff staff = Staff(R"({"StaffID":7,"Level":1,"LimitBreakNum":0,"Exp":0,"Hp":1,"UserWorkID":4,
        "StartDays":"2024-05-01 09:00:00","EndDays":"2024-05-01 10:00:00","Power":1,"Intelligence":1,"Charm":1,
        "Technology":1,"CharacteristicPow":0,"CharacteristicInt":0,"CharacteristicCha":0,"CharacteristicTec":0})");
    EXPECT_TRUE(staff.IsWorking());

    SetJapanNow(DateTime(2024, 5, 1, 9, 59, 59));
    EXPECT_FALSE(staff.IsWorkCompleted());
    // The end itself still counts as running: with EndDays at 10:00:00 the work is completed at
    // 10:00:01, not at 10:00:00.
    SetJapanNow(DateTime(2024, 5, 1, 10));
    EXPECT_FALSE(staff.IsWorkCompleted());
    SetJapanNow(DateTime(2024, 5, 1, 10, 0, 1));
    EXPECT_TRUE(staff.IsWorkCompleted());
}

// Whichever limit comes first ends the rest: two full hours, or the change of day at 05:00.
// IsPuzzleSelected() is true while the rest lasts.
TEST_F(UserStaffTest, PuzzleRestEndsAfterTwoHoursOrAtFiveInTheMorningJapanTime) {
    struct Case {
        const char* battle;
        DateTime now;
        bool resting;
    };
    // A battle at 04:00 rests only until 05:00, one hour, since the day turns first. One at 05:30
    // runs the full two hours, to 07:30. One at 23:30 runs through midnight to 01:30, because the
    // calendar date does not end it. The last row has a clock time earlier than its battle's but
    // lies 23.5 hours later, so comparing times of day without their dates would get it wrong.
    const Case cases[] = {
        {"2024-05-01 04:00:00", DateTime(2024, 5, 1, 4, 59, 59), true},
        {"2024-05-01 04:00:00", DateTime(2024, 5, 1, 5), false},  // the day turned at 05:00
        {"2024-05-01 05:30:00", DateTime(2024, 5, 1, 7), true},
        {"2024-05-01 05:30:00", DateTime(2024, 5, 1, 7, 29, 59), true},
        {"2024-05-01 05:30:00", DateTime(2024, 5, 1, 7, 30), false},  // two hours
        {"2024-04-30 23:30:00", DateTime(2024, 5, 1, 1), true},       // past midnight, before 05:00
        {"2024-04-30 23:30:00", DateTime(2024, 5, 1, 1, 30), false},
        {"2024-04-30 04:30:00", DateTime(2024, 5, 1, 4, 0), false},  // a day ago
    };
    for (const Case& c : cases) {
        // The clock has to be set before the question, since the answer is worked out from the
        // current time.
        SetJapanNow(c.now);
        EXPECT_EQ(Battle(c.battle).IsPuzzleSelected(), c.resting) << c.battle << " at " << c.now.ToString();
    }
}

}  // namespace
}  // namespace Selvora::VxModule::Database::Users
