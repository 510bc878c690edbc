/*
 * Tests the staff answers from JSON text at two levels. The answers that carry collections are
 * checked for present, absent and broken lists, where one bad collection leaves its neighbours
 * intact. A single StaffResponse is checked member by member: its values come as texts, and
 * reading runs in a fixed order until something fails, so a failure splits the members into those
 * read and those left at their defaults.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/server/response/StaffResponse.h"
#include "game/server/response/UserStaffItemResponse.h"
#include "game/server/response/UserStaffMissionResponse.h"
#include "game/server/response/UserStaffResponse.h"
#include "tests/game/server/apis/AnswerTable.h"

namespace Selvora::Testing {
namespace {

using namespace VxModule::Network::Response;

class StaffValueTest : public AnswerTableTest {};

TEST_P(StaffValueTest, ReadsTheValueByItsRule) { Check(); }

// Returns the flag as 1 or 0, so that the table can compare it as a number.
std::int64_t LevelUpMission(const std::string& members) {
    return UserStaffMissionResponse(Answer(members)).MissionInfo();
}

INSTANTIATE_TEST_SUITE_P(Staff, StaffValueTest,
                         ::testing::Values(ValueCase{"LevelUpMissionTrue", LevelUpMission,
                                                     R"("MissionInfo":true)", 1},
                                           ValueCase{"LevelUpMissionAbsent", LevelUpMission, "", 0},
                                           // Unlike a work answer, the level-up does not catch.
                                           ValueCase{"LevelUpMissionText", LevelUpMission,
                                                     R"("MissionInfo":"yes")", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

class StaffAnswersTest : public RecordTest {
protected:
    // Node must be a named variable: the constructor releases it, which is checked before staff is
    // returned.
    StaffResponse Staff(const std::string& json) {
        Dravo::Json::JsonNode node = Parse(json);
        StaffResponse staff(node);
        EXPECT_TRUE(node.IsNull()) << "the node is released";
        return staff;
    }
};

TEST_F(StaffAnswersTest, ALevelUpCarriesItsThreeCollectionsOrThreeEmptyOnes) {
    // Each of the three keys fills its own collection, checked by one value or by its size.
    const UserStaffMissionResponse carried(Answer(R"("UserStaffs":[{"StaffID":1,"Level":9}],
        "UserOrderMissions":[{"ID":1,"OrderMissionID":5,"ReceiptFlg":0}],
        "UserMissionCounters":[{"ID":1,"MissionTypeID":1,"Value":8}])"));
    EXPECT_EQ(carried.UserStaffData()->UserStaffs()->at(0).Level(), 9);
    EXPECT_EQ(carried.UserOrderMissionData()->UserOrderMissions()->size(), 1u);
    EXPECT_EQ(carried.UserMissionCounterData()->UserMissionCounters()->at(0).Value(), 8);

    // With no members but the envelope, the collections exist and are empty and the flag is false.
    const UserStaffMissionResponse bare(Answer(""));
    EXPECT_TRUE(bare.UserStaffData()->UserStaffs()->empty());
    EXPECT_TRUE(bare.UserOrderMissionData()->UserOrderMissions()->empty());
    EXPECT_TRUE(bare.UserMissionCounterData()->UserMissionCounters()->empty());
    EXPECT_FALSE(bare.MissionInfo());

    // The staff-bearing answers without missions: items and staff, in their two orders.
    const UserStaffResponse hired(
        Answer(R"("UserStaffs":[{"StaffID":2,"Level":1}],"UserItems":[{"ItemID":3,"Value":1}])"));
    EXPECT_EQ(hired.UserStaffData()->UserStaffs()->at(0).StaffID(), 2);
    EXPECT_EQ(hired.UserItemData()->UserItems()->at(0).ItemID(), 3);
    // A text stands where the staff list belongs. That collection reports the failure itself; the
    // answer is still built, and the items after it are read.
    const UserStaffItemResponse broken(
        Answer(R"("UserStaffs":"broken","UserItems":[{"ItemID":3,"Value":1}])"));
    EXPECT_FALSE(broken.UserStaffData()->IsReadCompleted()) << "a collection fails alone";
    EXPECT_TRUE(broken.UserItemData()->IsReadCompleted());
}

TEST_F(StaffAnswersTest, AStaffMemberIsReadFromTexts) {
    // Each member shows one rule of conversion: an empty date is the smallest DateTime, " 1,200 "
    // is 1200, and "abc" is 0. None of these counts as a failure, so reading runs to the end and
    // logs nothing.
    const StaffResponse staff = Staff(R"({"StaffID":"12","Level":"3","CharacteristicPow":"1.5","StartDays":"",
        "Exp":" 1,200 ","Hp":"abc","CharacteristicInt":"-1.5","EndDays":"2024-01-01 08:30:00"})");
    EXPECT_TRUE(staff.IsReadCompleted());
    EXPECT_EQ(staff.StaffID(), 12);
    EXPECT_EQ(staff.Level(), 3);
    EXPECT_FLOAT_EQ(staff.CharacteristicPow(), 1.5f);
    EXPECT_EQ(staff.StartDays(), lang::DateTime::MinValue());
    EXPECT_EQ(staff.Exp(), 1200) << "blanks and grouping are taken";
    EXPECT_EQ(staff.Hp(), 0) << "a text that is no number is 0";
    // The integer rule differs from the float rule in what it accepts: here "-1.5" falls back to 0
    // instead of becoming -1.5.
    EXPECT_FLOAT_EQ(staff.CharacteristicInt(), 0.0f) << "no sign for a float";
    EXPECT_EQ(staff.EndDays(), lang::DateTime::Parse("2024-01-01 08:30:00"));
    EXPECT_TRUE(Logs().empty());
}

TEST_F(StaffAnswersTest, AValueThatIsNoTextStopsTheReading) {
    // The bare number 12 is the failure, since a text is required. Level comes later in the order
    // and is not reached, though its "3" is good.
    const StaffResponse number = Staff(R"({"StaffID":12,"Level":"3"})");
    EXPECT_FALSE(number.IsReadCompleted());
    EXPECT_EQ(number.StaffID(), 0);
    EXPECT_EQ(number.Level(), 0) << "members after the failure keep their defaults";
    EXPECT_EQ(Logs().size(), 1u);

    // An empty date is accepted, but "tomorrow" is not a date and stops the reading. StaffID and
    // UserWorkID come before StartDays and keep 12 and 4.
    const StaffResponse late =
        Staff(R"({"StaffID":"12","UserWorkID":"4","StartDays":"tomorrow","EndDays":""})");
    EXPECT_FALSE(late.IsReadCompleted());
    EXPECT_EQ(late.StaffID(), 12);
    EXPECT_EQ(late.UserWorkID(), 4) << "members before the failure are kept";

    // A list in place of the object gives an uncompleted record, not an exception.
    EXPECT_FALSE(Staff("[1,2]").IsReadCompleted());
}

}  // namespace
}  // namespace Selvora::Testing
