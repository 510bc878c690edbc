/*
 * Tests how the answer to a cleared puzzle stage is read from JSON text, without a server. Small
 * reader functions build a StageClearResponse and return one number, which a table of cases
 * compares; a separate test looks at a whole answer with its items and collections.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/server/response/StageClearResponse.h"
#include "tests/game/server/apis/AnswerTable.h"

namespace Selvora::Testing {
namespace {

using namespace VxModule::Network::Response;

class PuzzleValueTest : public AnswerTableTest {};

TEST_P(PuzzleValueTest, ReadsTheValueByItsRule) { Check(); }

// The truth value is widened to an integer so that it fits the same table as the counts: true is
// 1, false is 0.
std::int64_t ClearMission(const std::string& members) {
    return StageClearResponse(Answer(members)).MissionInfo();
}
std::int64_t Received(const std::string& members) {
    return static_cast<std::int64_t>(
        StageClearResponse(Answer(members)).StageClearData()->GetItems()->size());
}

// A nullopt expects no value, here for a text in place of a truth value. Case names become test
// names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Puzzle, PuzzleValueTest,
    ::testing::Values(ValueCase{"ClearMissionTrue", ClearMission, R"("MissionInfo":true)", 1},
                      ValueCase{"ClearMissionAbsent", ClearMission, "", 0},
                      ValueCase{"ClearMissionText", ClearMission, R"("MissionInfo":"yes")", std::nullopt},
                      ValueCase{"GetItemsAbsent", Received, "", 0},
                      ValueCase{"GetItemsNull", Received, R"("GetItems":null)", 0}),
    [](const auto& info) { return std::string(info.param.name); });

class PuzzleAnswersTest : public RecordTest {};

TEST_F(PuzzleAnswersTest, AClearCarriesItsItemsInOrderAndFiveCollections) {
    const StageClearResponse clear(Answer(R"("GetItems":[{"item_id":1,"value":120},{"item_id":2,"value":1},
        {"staff_id":4,"value":3}],"UserLevels":[{"TotalMoney":1,"PositionLevel":1,"MemberLevel":1,"CharmLevel":1,
        "CharmExp":0,"WorkLevel":1,"WorkExp":0}],"MissionInfo":false)"));
    // One list mixes items and staff: the first two rows carry item_id, the third staff_id. Order
    // is checked by index.
    const auto& items = *clear.StageClearData()->GetItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Value(), 120);
    EXPECT_EQ(items[1].ItemID(), 2);
    EXPECT_EQ(items[2].StaffID(), 4);
    EXPECT_EQ(clear.UserLevelData()->UserLevels()->size(), 1u);
    EXPECT_TRUE(clear.UserItemData()->UserItems()->empty());
    // Collections whose keys are absent count as read, not as failed, and log nothing.
    EXPECT_TRUE(clear.UserStaffData()->IsReadCompleted());
    EXPECT_TRUE(clear.UserOrderMissionData()->IsReadCompleted());
    EXPECT_TRUE(clear.UserMissionCounterData()->IsReadCompleted());
    EXPECT_TRUE(Logs().empty());
}

}  // namespace
}  // namespace Selvora::Testing
