/*
 * Lets a player collect the rewards of an order mission a single time. The mission must already
 * have a row in the player's "UserOrderMissions", which road::Done adds for accounts that were
 * handed over. The master's "OrderMissionItems" then says what is given, and the answer returns
 * the collections the grants may have changed.
 */
#include "tools/standin/routes/Missions.h"

#include "tools/standin/routes/Rules.h"
#include "tools/standin/routes/Tutorial.h"

namespace qx::standin::routes {

namespace {

using namespace rules;

constexpr std::int64_t kReceived = -1;

// Marks the mission received and grants every reward row of it.
Answer Receipt(World& world, const Request& request) {
    Account* account = Caller(world, request);
    const std::int64_t missionId = FieldInt(request, "order_mission_id").value_or(0);
    boost::json::object* mission =
        account ? FindRow(Rows(*account, "UserOrderMissions"), "OrderMissionID", missionId) : nullptr;
    if (mission == nullptr) return Refusal("no such mission");
    // The flag is set before the grants below, so a repeated call ends here and gives nothing
    // twice.
    if (Int(*mission, "ReceiptFlg") == kReceived) return Refusal("受け取り済みです");
    (*mission)["ReceiptFlg"] = kReceived;
    if (const auto* rewards = world.master.if_contains("OrderMissionItems"); rewards && rewards->is_array()) {
        for (const auto& entry : rewards->as_array()) {
            const boost::json::object& reward = entry.as_object();
            if (Int(reward, "OrderMissionID") != missionId) continue;
            // A reward row gives one thing: a positive "ItemID" wins, and "StaffID" is read only
            // without one.
            if (const std::int64_t id = Int(reward, "ItemID"); id > 0)
                AddItem(*account, id, Int(reward, "Value"));
            else if (const std::int64_t staff = Int(reward, "StaffID"); staff > 0)
                AddStaff(*account, staff);
        }
    }
    tutorial::AdvanceFlag(world, *account, request.path);
    return WithCollections(*account, {"UserLevels", "UserItems", "UserStaffs", "UserOrderMissions"}, true);
}

}  // namespace

void AddMissions(std::map<std::string, Route>& routes) {
    routes.emplace("api/missions/order_mission_comp", Receipt);
}

void AddMissionsFormShapes(std::map<std::string, FormShape>& shapes) {
    shapes.emplace("api/missions/order_mission_comp", WithIdentity({{"order_mission_id"}}));
}

}  // namespace qx::standin::routes
