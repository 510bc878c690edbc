#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>

#include "tools/standin/Routes.h"
#include "tools/standin/routes/Tutorial.h"

namespace qx::standin {
namespace {

constexpr const char* Exit = "api/clubs/exit_shop";
constexpr const char* Receipt = "api/missions/order_mission_comp";
// The first master order mission, the one the club step makes ready.
constexpr std::int64_t ClubMission = 4;

World TutorialWorld() {
    World world;
    world.master = boost::json::parse(
                       R"({"Characters":[{"ID":1,"Spell":"Aoi"}],"Staffs":[{"ID":7}],)"
                       R"("ItemTypes":[{"ID":3,"Name":"WorkTimeSaving"}],"Items":[{"ID":31,"ItemTypeID":3}],)"
                       R"("Works":[{"ID":1,"ReleaseMoney":500}],"OrderMissions":[{"ID":4},{"ID":9}],)"
                       R"("OrderMissionItems":[{"OrderMissionID":4,"ItemID":31,"StaffID":0,"Value":2}]})")
                       .as_object();
    return world;
}

Answer Post(World& world, const std::string& path, FormFields form) {
    return KnownRoutes().at(path)(world, Request{path, std::move(form)});
}

std::string Status(const Answer& answer) {
    return std::string(boost::json::parse(answer.body).at("Result").at("Status").as_string());
}

// A player made by the add-user call, its flag then set to `flag`.
Account& Player(World& world, std::int64_t flag) {
    const Answer made = Post(world, "api/users/add",
                             {{"name", "Mika"}, {"character_id", "1"}, {"version", "1"}, {"os", "t"}, {"lang", "ja"}});
    EXPECT_EQ(Status(made), "Success") << made.body;
    Account& account = world.accounts.begin()->second;
    account.Profile()["TutorialFlg"] = flag;
    return account;
}

FormFields Identity(Account& account) { return {{"user_id", std::to_string(account.Id())}}; }

std::int64_t Flag(Account& account) { return account.Profile().at("TutorialFlg").to_number<std::int64_t>(); }

const boost::json::object* MissionRow(Account& account, std::int64_t missionId) {
    for (const auto& row : account.data["UserOrderMissions"].as_array())
        if (row.at("OrderMissionID").to_number<std::int64_t>() == missionId) return &row.as_object();
    return nullptr;
}

TEST(TutorialFlagTest, APlayerWhoPlaysTheStepsThroughReachesEachStepsFlagInTurn) {
    World world = TutorialWorld();
    const Answer made =
        Post(world, "api/users/add", {{"name", "Mika"}, {"character_id", "1"}, {"version", "1"}, {"os", "t"}, {"lang", "ja"}});
    ASSERT_EQ(Status(made), "Success") << made.body;
    Account& account = world.accounts.begin()->second;
    EXPECT_EQ(Flag(account), 1);
    // The club base's Enter costs a ticket; the account is made with one.
    EXPECT_EQ(account.Profile().at("CharaTicket").to_number<std::int64_t>(), 1);
    ASSERT_EQ(Status(Post(world, "api/clubs/enter_shop", Identity(account))), "Success");
    EXPECT_EQ(account.Profile().at("CharaTicket").to_number<std::int64_t>(), 0);

    // The receipt comes too early: the club's mission is not ready, nothing moves.
    EXPECT_EQ(Status(Post(world, Receipt, {{"user_id", std::to_string(account.Id())}, {"order_mission_id", "4"}})),
              "Error");
    // The visit from the club base: the tutorial's club step comes next.
    ASSERT_EQ(Status(Post(world, Exit, Identity(account))), "Success");
    EXPECT_EQ(Flag(account), 11);
    EXPECT_EQ(MissionRow(account, ClubMission), nullptr);
    // The club step's own end: its mission is ready, and the exit's answer carries it.
    const Answer stepEnd = Post(world, Exit, Identity(account));
    EXPECT_EQ(Flag(account), 111);
    const auto missions = boost::json::parse(stepEnd.body).at("UserOrderMissions").as_array();
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0].at("OrderMissionID").to_number<std::int64_t>(), ClubMission);
    EXPECT_EQ(missions[0].at("ReceiptFlg").to_number<std::int64_t>(), 1);
    // Its receipt finishes the tutorial and grants the reward.
    const Answer received =
        Post(world, Receipt, {{"user_id", std::to_string(account.Id())}, {"order_mission_id", "4"}});
    ASSERT_EQ(Status(received), "Success") << received.body;
    EXPECT_EQ(Flag(account), 99);
    EXPECT_EQ(MissionRow(account, ClubMission)->at("ReceiptFlg").to_number<std::int64_t>(), -1);
}

TEST(TutorialFlagTest, EachCallMovesOnlyTheFlagsOfItsRow) {
    struct Case {
        const char* path;
        std::int64_t before, after;
        bool clubMissionReady;
    };
    const Case cases[] = {
        {Exit, 0, 0, false},        {Exit, 1, 11, false},       {Exit, 10, 11, false},
        {Exit, 11, 111, true},      {Exit, 12, 12, false},      {Exit, 111, 111, false},
        {Exit, 99, 99, false},      {Exit, -1, -1, false},      {Receipt, 1, 1, false},
        {Receipt, 11, 11, false},   {Receipt, 111, 99, true},   {Receipt, 99, 99, false},
    };
    // The receipt at 111 ends the tutorial, and the end readies the first master mission not
    // received yet (the one the mission screen opens): here the club's, never made before.
    for (const Case& c : cases) {
        World world = TutorialWorld();
        Account& account = Player(world, c.before);
        // A second mission ready to receive, so every receipt is accepted.
        account.data["UserOrderMissions"] =
            boost::json::array{boost::json::object{{"ID", 1}, {"OrderMissionID", 9}, {"ReceiptFlg", 1}}};
        FormFields form = Identity(account);
        if (std::string(c.path) == Receipt) form.emplace_back("order_mission_id", "9");
        const Answer answer = Post(world, c.path, form);
        const std::string where = std::string(c.path) + " at " + std::to_string(c.before);
        EXPECT_EQ(Status(answer), "Success") << where << ": " << answer.body;
        EXPECT_EQ(Flag(account), c.after) << where;
        EXPECT_EQ(MissionRow(account, ClubMission) != nullptr, c.clubMissionReady) << where;
    }
}

TEST(TutorialFlagTest, ARefusedReceiptLeavesTheFlag) {
    World world = TutorialWorld();
    Account& account = Player(world, 111);
    account.data["UserOrderMissions"] =
        boost::json::array{boost::json::object{{"ID", 1}, {"OrderMissionID", 4}, {"ReceiptFlg", -1}}};
    const Answer answer = Post(world, Receipt, {{"user_id", std::to_string(account.Id())}, {"order_mission_id", "4"}});
    EXPECT_EQ(Status(answer), "Error");
    EXPECT_EQ(Flag(account), 111);
}

TEST(TutorialFlagTest, TheClubStepLeavesAReceivedMissionReceived) {
    World world = TutorialWorld();
    Account& account = Player(world, 11);
    account.data["UserOrderMissions"] =
        boost::json::array{boost::json::object{{"ID", 3}, {"OrderMissionID", 4}, {"ReceiptFlg", -1}}};
    Post(world, Exit, Identity(account));
    EXPECT_EQ(Flag(account), 111);
    EXPECT_EQ(account.data["UserOrderMissions"].as_array().size(), 1u);
    EXPECT_EQ(MissionRow(account, ClubMission)->at("ReceiptFlg").to_number<std::int64_t>(), -1);
}

}  // namespace
}  // namespace qx::standin
