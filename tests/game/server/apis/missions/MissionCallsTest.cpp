/*
 * Tests taking the reward of an order mission. A receipt changes the server's data, marking the
 * mission and adding its rewards, so a mission is used up once received. The tests therefore take
 * another mission id for each new call, and the last one also checks that bad answers leave the
 * stored missions alone.
 */
#include <gtest/gtest.h>

#include "game/data/facade/NuvelaData.h"
#include "game/server/apis/missions/Mission.h"
#include "tests/game/server/apis/CallTestHelpers.h"

namespace qx::testing {
namespace {

namespace Missions = Net::Apis::Missions;
namespace Resp = Net::Response;
using Selvora::Scripts::Utility::NuvelaData;
using Selvora::Scripts::Utility::NuvelaExtensions;

using MissionCallsTest = StandinCallTest;

// The result points into the answer's own rows and is valid as long as the answer lives. It is
// null when no row has the id, so test it before reading the value.
const Selvora::VxModule::Database::Users::UserItem* Held(const Resp::OrderMissionResponse& answer,
                                                         std::int32_t id) {
    for (const auto& row : *answer.UserItemData()->UserItems())
        if (row.ItemID() == id) return &row;
    return nullptr;
}

TEST_F(MissionCallsTest, AReceiptMarksTheMissionReceivedAndGrantsItsRewards) {
    ExpectForms({{"receipt", WithBase<Missions::OrderMissionReceiptRequest>(55),
                  "api/missions/order_mission_comp", WithIdentity({{"order_mission_id", "55"}})}});
    EXPECT_EQ(Missions::OrderMissionReceiptRequest(Base(), 60).OrderMissionId, 60);

    // Mission 60 of the sample is cleared (1) and gives 50 of item 1 (the sample holds 4) and staff 6.
    auto& mission = Provided().Mission();
    const auto received = ExpectReadWhole<Resp::OrderMissionResponse>(
        [&] { return mission.ReceiptAsObservable(Missions::OrderMissionReceiptRequest(Base(), 60)); });
    ASSERT_TRUE(received);
    // Set from the matching row alone; if mission 60 is missing from the answer it stays false and
    // the test fails.
    bool marked = false;
    for (const auto& row : *received->UserOrderMissionData()->UserOrderMissions())
        if (row.OrderMissionID() == 60) marked = row.IsRewardReceived();
    EXPECT_TRUE(marked);
    ASSERT_NE(Held(*received, 1), nullptr);
    // The 4 held and the 50 granted are added up: 54.
    EXPECT_EQ(Held(*received, 1)->Value(), 54);
    bool staff = false;
    for (const auto& row : *received->UserStaffData()->UserStaffs()) staff |= row.StaffID() == 6;
    EXPECT_TRUE(staff);
    EXPECT_FALSE(received->UserLevelData()->UserLevels()->empty());

    // Mission 65 is used because 60 has been received above.
    ExpectIndicated("api/missions/order_mission_comp",
                    mission.ReceiptAsObservable(Missions::OrderMissionReceiptRequest(Base(), 65)), true);
}

TEST_F(MissionCallsTest, MalformedAnswersEndSilentlyAndKeepWhatIsHeld) {
    auto& manager = NuvelaData::UserDataManager();
    auto store = [&manager](const Resp::OrderMissionResponse& answer) {
        NuvelaExtensions::SetUserData(manager, answer.UserData());
        manager.SetUserOrderMissionData(answer.UserOrderMissionData());
        manager.SetUserItemData(answer.UserItemData());
    };
    // A cleared mission for each attempt: 55, 60, 65...
    std::int32_t next = 55;
    // The id is copied before next moves on, so the first call takes 55, the second 60. The lambda
    // holds next by reference, which makes the count go on across calls by the helper.
    auto receipt = [&] {
        const std::int32_t id = next;
        next += 5;
        return Provided().Mission().ReceiptAsObservable(Missions::OrderMissionReceiptRequest(Base(), id));
    };
    const auto first = ExpectReadWhole<Resp::OrderMissionResponse>(receipt);
    ASSERT_TRUE(first);
    store(*first);
    // A receipt marks a row and removes none, so the count stays 30 through the good receipts.
    auto held = [&manager] {
        return manager.UserOrderMissionData() && manager.UserOrderMissionData()->UserOrderMissions() &&
               manager.UserOrderMissionData()->UserOrderMissions()->size() == 30u;
    };
    ExpectMalformedEndsSilently<Resp::OrderMissionResponse>("api/missions/order_mission_comp", receipt,
                                                            "UserOrderMissions", store, held);
}

}  // namespace
}  // namespace qx::testing
