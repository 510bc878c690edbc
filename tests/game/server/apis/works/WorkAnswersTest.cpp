/*
 * Builds work answers from short pieces of JSON and checks what they read, above all when a value
 * is missing or of the wrong type. The table cases pair a piece of JSON with a small function that
 * builds the answer and reduces one field to an integer, so fields of different types share one
 * comparison. The tests after the table look at whole answers, where the order of reading matters,
 * and at the log left by building an answer or a consign request.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/server/apis/works/ConsignRequest.h"
#include "game/server/response/WorkRecompenseResponse.h"
#include "game/server/response/WorkResponse.h"
#include "tests/game/server/apis/AnswerTable.h"

namespace Selvora::Testing {
namespace {

using namespace VxModule::Network::Response;

class WorkValueTest : public AnswerTableTest {};

TEST_P(WorkValueTest, ReadsTheValueByItsRule) { Check(); }

// The flag becomes 1 or 0, so the 0 expected for "yes" is the default, not a value read from the
// JSON.
std::int64_t WorkMission(const std::string& members) { return WorkResponse(Answer(members)).MissionInfo(); }
std::int64_t RewardMoney(const std::string& members) {
    return WorkRecompenseResponse(Answer(members)).RewardMoney();
}
// -1 for no list.
std::int64_t RewardItems(const std::string& members) {
    const WorkRecompenseResponse answer(Answer(members));
    // An empty list gives 0 and so stays apart from -1, which absent, null and an object all give.
    return answer.RewardItems() ? static_cast<std::int64_t>(answer.RewardItems()->size()) : -1;
}
std::int64_t RecompenseMission(const std::string& members) {
    return WorkRecompenseResponse(Answer(members)).MissionInfo();
}

// The two work answers catch: a wrong value is logged and read as its default, never a failure.
INSTANTIATE_TEST_SUITE_P(
    Work, WorkValueTest,
    ::testing::Values(ValueCase{"WorkMissionTrue", WorkMission, R"("MissionInfo":true)", 1},
                      ValueCase{"WorkMissionText", WorkMission, R"("MissionInfo":"yes")", 0},
                      ValueCase{"RewardMoney1500", RewardMoney, R"("RewardMoney":1500)", 1500},
                      ValueCase{"RewardMoneyAbsent", RewardMoney, "", 0},
                      ValueCase{"RewardMoneyText", RewardMoney, R"("RewardMoney":"1500")", 0},
                      ValueCase{"RewardItemsAbsent", RewardItems, "", -1},
                      ValueCase{"RewardItemsNull", RewardItems, R"("RewardItems":null)", -1},
                      ValueCase{"RewardItemsEmpty", RewardItems, R"("RewardItems":[])", 0},
                      ValueCase{"RewardItemsObject", RewardItems, R"("RewardItems":{"item_id":1})", -1},
                      ValueCase{"RecompenseMissionTrue", RecompenseMission, R"("MissionInfo":true)", 1},
                      ValueCase{"RecompenseMissionNumber", RecompenseMission, R"("MissionInfo":1)", 0}),
    [](const auto& info) { return std::string(info.param.name); });

class WorkAnswersTest : public RecordTest {};

TEST_F(WorkAnswersTest, AWrongMissionInfoIsLoggedAndTheAnswerDelivered) {
    const WorkResponse work(
        Answer(R"("UserWorks":[{"ID":1,"WorkID":4,"ReleaseCount":1}],"MissionInfo":"yes")"));
    // The list is still there although MissionInfo in the same answer could not be read.
    EXPECT_EQ(work.UserWorkData()->UserWorks()->at(0).WorkID(), 4);
    EXPECT_TRUE(work.UserMissionCounterData()->IsReadCompleted());
    EXPECT_FALSE(work.MissionInfo());
    // Exactly one entry: the text "yes" is reported once and the valid members add nothing.
    EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(WorkAnswersTest, TheRewardInOrderAndWhatFollowsAWrongValueIsLeftOut) {
    const WorkRecompenseResponse paid(Answer(R"("RewardMoney":1500,"RewardItems":[
        {"item_id":23,"staff_id":5,"value":2},{"item_id":24,"value":1}],"UserOrderMissions":[])"));
    EXPECT_EQ(paid.RewardMoney(), 1500);
    ASSERT_TRUE(paid.RewardItems().has_value());
    ASSERT_EQ(paid.RewardItems()->size(), 2u);
    EXPECT_EQ(paid.RewardItems()->at(0).ItemID(), 23);
    EXPECT_EQ(paid.RewardItems()->at(0).StaffID(), 5);
    EXPECT_EQ(paid.RewardItems()->at(1).ItemID(), 24);
    // The second item has no staff_id, which reads as 0 and does not spoil the list.
    EXPECT_EQ(paid.RewardItems()->at(1).StaffID(), 0);
    EXPECT_TRUE(paid.UserOrderMissionData()->IsKeyPresent());

    // 1.5 is a number but not a whole one, so reading RewardMoney fails. What was read before it
    // stays, and MissionInfo keeps false although the JSON says true.
    const WorkRecompenseResponse spoiled(Answer(R"("UserItems":[{"ItemID":1,"Value":2}],"RewardMoney":1.5,
        "UserOrderMissions":[],"MissionInfo":true)"));
    EXPECT_EQ(spoiled.UserItemData()->UserItems()->size(), 1u) << "read before the failure";
    EXPECT_EQ(spoiled.RewardMoney(), 0);
    EXPECT_EQ(spoiled.UserOrderMissionData(), nullptr) << "not read after it";
    EXPECT_FALSE(spoiled.MissionInfo());
}

TEST_F(WorkAnswersTest, TheConsignRequestLogsItsDispatchListOnceWhenBuilt) {
    VxModule::Network::Apis::ApiRequestBase base;
    base.Ids.emplace("1", "u");
    base.OneTimeToken.emplace();
    const VxModule::Network::Apis::Works::ConsignRequest request(base, {{5, 1}, {6, 2}});
    // Comparing the whole log checks the text and the count together; the pair {5, 1} comes out as
    // StaffID 5, WorkID 1.
    EXPECT_EQ(Logs(), (std::vector<std::string>{R"([{"StaffID":5,"WorkID":1},{"StaffID":6,"WorkID":2}])"}));
    (void)request.GetPostDictionary();
    EXPECT_EQ(Logs().size(), 1u) << "asking for the form logs nothing more";
}

}  // namespace
}  // namespace Selvora::Testing
