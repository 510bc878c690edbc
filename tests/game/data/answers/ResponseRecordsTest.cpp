/*
 * Parses small JSON texts into the answer records and checks the fields, the completion flag and
 * the number of log lines. Most cases turn on the order of reading: a field that fails ends the
 * reading of its part, what was read before it stays, and what comes after keeps its default. The
 * log is shared by all reads within a test, so the expected counts add up from one record to the
 * next.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/answers/AdRewardItem.h"
#include "game/data/answers/CharmLevelItem.h"
#include "game/data/answers/DailyMission.h"
#include "game/data/answers/DailyMissionItem.h"
#include "game/data/answers/Distribution.h"
#include "game/data/answers/DistributionItem.h"
#include "game/data/answers/GetItem.h"
#include "game/data/answers/MembershipBenefit.h"
#include "game/data/answers/MembershipBenefitItem.h"
#include "game/data/answers/Mission.h"
#include "game/data/answers/MissionItem.h"
#include "game/data/answers/Stage.h"
#include "game/data/answers/StageClearData.h"
#include "game/data/answers/TakeOver.h"
#include "game/data/answers/TakeOverData.h"
#include "tests/game/data/users/RecordTest.h"

namespace Selvora::VxModule::Database {
namespace {

class ResponseRecordsTest : public Testing::RecordTest {};

TEST_F(ResponseRecordsTest, DistributionAndItsReward) {
    // A null text reads as absent and does not spoil completion, unlike a required number that is
    // missing.
    const auto notice = ReadRow<Distribution>(R"({"ID":1,"Title":"Welcome","Contents":null})");
    EXPECT_TRUE(notice.IsReadCompleted());
    EXPECT_EQ(notice.Title(), "Welcome");
    EXPECT_FALSE(notice.Contents().has_value());

    // A null staff member reads 0 and the fields after it are still read.
    const auto reward = ReadRow<DistributionItem>(
        R"({"ID":2,"PresentID":31,"ItemID":4,"StaffID":null,"AvatarID":5,"StillVoiceID":6,"Value":7})");
    EXPECT_TRUE(reward.IsReadCompleted());
    EXPECT_EQ(reward.PresentID(), 31);
    EXPECT_EQ(reward.ItemID(), 4);
    EXPECT_EQ(reward.StaffID(), 0);
    EXPECT_EQ(reward.AvatarID(), 5);
    EXPECT_EQ(reward.StillVoiceID(), 6);
    EXPECT_EQ(reward.Value(), 7);

    // PresentID is missing and is read before ItemID, so reading stops there: the ID keeps its 2,
    // while ItemID and Value stay 0 although the JSON holds 4 and 7. The failure logs one line.
    const auto broken = ReadRow<DistributionItem>(R"({"ID":2,"ItemID":4,"Value":7})");
    EXPECT_FALSE(broken.IsReadCompleted());
    EXPECT_EQ(broken.ID(), 2);
    EXPECT_EQ(broken.ItemID(), 0);
    EXPECT_EQ(broken.Value(), 0);
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(ResponseRecordsTest, ReceivedItemsUseSnakeCaseKeys) {
    // The ids may be left out and then read 0, but value is required. The third entry lacks it, so
    // it is incomplete, yet it stays in the list and keeps the item_id read before the failure.
    const StageClearData data(
        Parse(R"({"GetItems":[{"value":3},{"item_id":4,"staff_id":7,"value":1},{"item_id":4}]})"));
    const auto& items = *data.GetItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].ItemID(), 0);
    EXPECT_EQ(items[0].StaffID(), 0);
    EXPECT_EQ(items[0].Value(), 3);
    EXPECT_EQ(items[1].ItemID(), 4);
    EXPECT_EQ(items[1].StaffID(), 7);
    EXPECT_EQ(items[1].Value(), 1);
    EXPECT_FALSE(items[2].IsReadCompleted());
    EXPECT_EQ(items[2].ItemID(), 4);
}

TEST_F(ResponseRecordsTest, TakeOverIsCompleteOnlyWithAWholeIdentity) {
    struct Case {
        const char* json;
        bool complete;
        // Log lines this one case adds, not the running total.
        int logs;
    };
    // There are two ways to be incomplete. A missing ID or a value of the wrong type, such as the
    // token 5, fails the reading and logs a line. An ID of 0 or a text that is absent or empty
    // reads without complaint, but does not make a whole identity, so the flag is false and
    // nothing is logged.
    const Case cases[] = {
        {R"({"ID":42,"Uid":"u-1","OnetimeToken":"t-1"})", true, 0},
        {R"({"Uid":"u-1","OnetimeToken":"t-1"})", false, 1},  // no id: nothing after it is read
        {R"({"ID":0,"Uid":"u-1","OnetimeToken":"t-1"})", false, 0},
        {R"({"ID":42,"OnetimeToken":"t-1"})", false, 0},
        {R"({"ID":42,"Uid":"","OnetimeToken":"t-1"})", false, 0},
        {R"({"ID":42,"Uid":"u-1","OneTimeToken":"t-1"})", false, 0},  // the older key is not this one
        {R"({"ID":42,"Uid":"u-1","OnetimeToken":""})", false, 0},
        {R"({"ID":42,"Uid":"u-1","OnetimeToken":5})", false, 1},
    };
    for (const Case& c : cases) {
        // Taken before the record is built, as earlier cases have already logged.
        const std::size_t before = Logs().size();
        const TakeOverData data(Parse(c.json));
        EXPECT_EQ(data.IsReadCompleted(), c.complete) << c.json;
        EXPECT_EQ(Logs().size(), before + c.logs) << c.json;
    }

    // An absent Uid does not stop the reading: the token after it still arrives, and only the
    // completion flag shows the gap.
    const TakeOverData read(Parse(R"({"ID":42,"OnetimeToken":"t-1"})"));
    EXPECT_EQ(read.ID(), 42);
    EXPECT_FALSE(read.Uid().has_value());
    EXPECT_EQ(read.OneTimeToken(), "t-1");
    EXPECT_FALSE(TakeOverData().IsReadCompleted());
}

// The first record fails at its ID, which is text, and the second at its token, which is an
// object. The log line for each must leave out the value that failed as well as the ones around
// it.
TEST_F(ResponseRecordsTest, TakeOverFailureLogsCarryNoIdentity) {
    (void)TakeOverData(Parse(R"({"ID":"uid-55aa","Uid":"uid-55aa","OnetimeToken":"tok-66bb"})"));
    (void)TakeOverData(Parse(R"({"ID":1,"Uid":"uid-55aa","OnetimeToken":{"t":"tok-66bb"}})"));
    ASSERT_EQ(Logs().size(), 2u);
    for (const std::string& line : Logs()) {
        EXPECT_EQ(line.find("uid-55aa"), std::string::npos) << line;
        EXPECT_EQ(line.find("tok-66bb"), std::string::npos) << line;
    }
}

TEST_F(ResponseRecordsTest, SpareRecordsReadTheirFields) {
    const auto stage =
        ReadRow<Stage>(R"({"ID":1,"CharacterID":2,"Title":"s","Money":3,"CharmExp":4,"WorkExp":5})");
    EXPECT_TRUE(stage.IsReadCompleted());
    EXPECT_EQ(stage.WorkExp(), 5);
    const auto daily = ReadRow<DailyMission>(R"({"ID":1,"Title":"d","AcquisitionPoint":3})");
    EXPECT_EQ(daily.AcquisitionPoint(), 3);
    const auto mission =
        ReadRow<Mission>(R"({"ID":1,"Title":"m","Description":"x","MissionTypeID":2,"AcquisitionNum":3})");
    EXPECT_TRUE(mission.IsReadCompleted());
    // GameSceneID is not in the JSON; it reads 0 and the record still counts as complete.
    EXPECT_EQ(mission.GameSceneID(), 0);
    const auto benefit = ReadRow<MembershipBenefit>(
        R"({"ID":1,"Level":2,"AcquisitionDia":3,"CharmPoint":4,"Description":"b"})");
    EXPECT_EQ(benefit.Description(), "b");
    const auto charm = ReadRow<CharmLevelItem>(R"({"ItemID":1,"Value":2})");
    EXPECT_EQ(charm.Value(), 2);
    // TakeOver reads the key OneTimeToken, where TakeOverData reads OnetimeToken, so the two
    // records cannot share one JSON text.
    const auto older = ReadRow<TakeOver>(R"({"ID":1,"Uid":"u","OneTimeToken":"t"})");
    EXPECT_EQ(older.OneTimeToken(), "t");
    const AdRewardItem ad(3, 50);
    EXPECT_EQ(ad.ItemId, 3);
    EXPECT_EQ(ad.ItemValue, 50);
    // Covers all the reads above, so the absent GameSceneID must not log either.
    EXPECT_TRUE(Logs().empty());
}

TEST_F(ResponseRecordsTest, RewardRowsReadTheirOwnFieldEvenWhenTheCommonPartFails) {
    // "Value" missing ends the common part, yet the row's own field is still read.
    const auto item = ReadRow<MissionItem>(R"({"ID":1,"ItemID":2,"MissionID":9})");
    EXPECT_FALSE(item.IsReadCompleted());
    EXPECT_EQ(item.ItemID(), 2);
    EXPECT_EQ(item.MissionID(), 9);
    EXPECT_EQ(Logs().size(), 1u);

    // A reward may name a staff member and no item: ItemID is absent here and the row is still
    // complete.
    const auto whole = ReadRow<DailyMissionItem>(R"({"ID":1,"StaffID":4,"Value":2,"AcquisitionPoint":5})");
    EXPECT_TRUE(whole.IsReadCompleted());
    EXPECT_EQ(whole.StaffID(), 4);
    EXPECT_EQ(whole.AcquisitionPoint(), 5);

    // The reverse case: the common part reads whole, so Value is 3, but the row's own field is
    // missing and that alone makes it incomplete. It adds the second log line; the complete row
    // above added none.
    const auto noOwn = ReadRow<MembershipBenefitItem>(R"({"ID":1,"ItemID":2,"Value":3})");
    EXPECT_FALSE(noOwn.IsReadCompleted());
    EXPECT_EQ(noOwn.Value(), 3);
    EXPECT_EQ(Logs().size(), 2u);
}

}  // namespace
}  // namespace Selvora::VxModule::Database
