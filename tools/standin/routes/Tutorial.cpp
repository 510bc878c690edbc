/*
 * Moves a player's tutorial flag along the FlagSteps table. AdvanceFlag applies the first row that
 * fits the path and the present flag, then does the extra work tied to two of the targets: making
 * the first order mission ready, or handing over the rest of the start.
 */
#include "tools/standin/routes/Tutorial.h"

#include "tools/standin/routes/RoadStart.h"
#include "tools/standin/routes/Rules.h"

namespace qx::standin::tutorial {

namespace {

using namespace rules;

// Ready to receive: the mission's goal is met and its reward not yet taken.
constexpr std::int64_t kAchieved = 1;
constexpr std::int64_t kReceived = -1;

void AchieveFirstMission(const World& world, Account& account) {
    const auto* missions = world.master.if_contains("OrderMissions");
    if (missions == nullptr || !missions->is_array() || missions->as_array().empty()) return;
    const std::int64_t missionId = Int(missions->as_array().front().as_object(), "ID");
    boost::json::array& rows = Rows(account, "UserOrderMissions");
    if (boost::json::object* row = FindRow(rows, "OrderMissionID", missionId)) {
        // A reward already received stays received, so it cannot be collected twice.
        if (Int(*row, "ReceiptFlg") != kReceived) (*row)["ReceiptFlg"] = kAchieved;
        return;
    }
    rows.push_back(boost::json::object{{"ID", NextId(rows)}, {"OrderMissionID", missionId}, {"ReceiptFlg", kAchieved}});
}

}  // namespace

std::optional<std::int64_t> AdvanceFlag(World& world, Account& account, std::string_view path) {
    const std::int64_t flag = Int(account.Profile(), "TutorialFlg");
    for (const FlagStep& step : FlagSteps) {
        // Returning at the first fit keeps a call to one step: from flag 5 exit_shop gives 11, and
        // only the next exit_shop gives 111.
        if (step.Path != path || flag < step.From || flag > step.Through) continue;
        account.Profile()["TutorialFlg"] = step.To;
        if (step.To == ClubMissionFlag) AchieveFirstMission(world, account);
        if (step.To == FinishedFlag) road::HandOver(world, account);
        return step.To;
    }
    return std::nullopt;
}

}  // namespace qx::standin::tutorial
