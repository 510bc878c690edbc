/*
 * Equips an account for play after the tutorial, then turns that play into missions ready to
 * collect. HandOver takes effect once per account, and the roadMissions flag it sets is also what
 * lets Done act. Within the hand-over the new member is hired before all members are strengthened,
 * so it gets the same stats, and the last step calls Done for the first "Work" mission. Done
 * readies at most one mission per call, and the received mark set in Missions.cpp is what lets the
 * next one come up.
 */
#include "tools/standin/routes/RoadStart.h"

#include <algorithm>

#include "tools/standin/routes/Rules.h"

namespace qx::standin::road {

namespace {

using namespace rules;

// Values of "ReceiptFlg". kReceived must stay equal to the constant in Missions.cpp, or Done would
// make collected missions ready again.
constexpr std::int64_t kReady = 1;
constexpr std::int64_t kReceived = -1;
constexpr std::int64_t kStrongHp = 1'000;
// Must stay equal to the step in MiniGames.cpp, since HandOver computes the same threshold from
// it.
constexpr std::int64_t kWorkLevelStep = 20;

// Overwrites the stats instead of adding to them, so the starting values AddStaff writes (10 per
// stat, 100 "Hp") are gone afterwards.
void Strengthen(boost::json::object& staff) {
    for (const char* stat : {"Power", "Intelligence", "Charm", "Technology"}) staff[stat] = Attack;
    for (const char* stat : {"CharacteristicPow", "CharacteristicInt", "CharacteristicCha", "CharacteristicTec"})
        staff[stat] = Characteristic;
    staff["Hp"] = kStrongHp;
}

// A missing table and one that is not an array both give null, so callers need one check.
const boost::json::array* Table(const World& world, std::string_view key) {
    const auto* rows = world.master.if_contains(key);
    return rows != nullptr && rows->is_array() ? &rows->as_array() : nullptr;
}

// The second master member, at its cap with what its first break takes.
void HireCappedMember(World& world, Account& account) {
    const boost::json::array* staffs = Table(world, "Staffs");
    if (staffs == nullptr || staffs->size() < 2 || !(*staffs)[1].is_object()) return;
    const boost::json::object& master = (*staffs)[1].as_object();
    const std::int64_t staffId = Int(master, "ID");
    AddStaff(account, staffId);
    // AddStaff leaves a member already held as it is, so the row is looked up again and its level
    // set in either case; a missing "MaxLevel" reads as 0 and becomes 1.
    if (boost::json::object* staff = FindRow(Rows(account, "UserStaffs"), "StaffID", staffId))
        (*staff)["Level"] = std::max<std::int64_t>(1, Int(master, "MaxLevel"));
    if (const boost::json::array* limits = Table(world, "StaffLimitItems"))
        for (const boost::json::value& row : *limits)
            if (row.is_object() && Int(row.as_object(), "StaffID") == staffId && Int(row.as_object(), "LimitBreakNum") == 1)
                AddItem(account, Int(row.as_object(), "ItemID"), Int(row.as_object(), "Value"));
}

}  // namespace

void HandOver(World& world, Account& account) {
    if (account.roadMissions) return;
    // Has to be set before the end of this function, because Done returns at once while it is
    // false.
    account.roadMissions = true;
    boost::json::object& profile = account.Profile();
    profile["Money"] = Int(profile, "Money") + Money;
    profile["DiaFree"] = Int(profile, "DiaFree") + FreeDia;
    // Raised to the amount, not added: a player with 2 tickets ends with 3, one with 5 keeps 5.
    profile["CharaTicket"] = std::max(Int(profile, "CharaTicket"), CharaTickets);
    if (const boost::json::object* ticket = ItemOfType(world, "GachaTicket")) AddItem(account, Int(*ticket, "ID"), GachaTickets);
    for (const char* type : {"CharacteristicRed", "CharacteristicBlue", "CharacteristicGreen", "CharacteristicYellow"})
        if (const boost::json::object* item = ItemOfType(world, type)) AddItem(account, Int(*item, "ID"), GrowthItems);
    // Time-saving items are topped up to three, whatever the tutorial left: the road's staff part
    // spends exactly three before its rewarded video, which only a player without one is offered.
    if (const boost::json::object* saver = ItemOfType(world, "WorkTimeSaving")) {
        const std::int64_t id = Int(*saver, "ID");
        const boost::json::object* held = FindRow(Rows(account, "UserItems"), "ItemID", id);
        // Holding 1 leaves 3 - 1 = 2 to add; holding 5 gives -2, and nothing is taken away.
        const std::int64_t missing = GrowthItems - (held != nullptr ? Int(*held, "Value") : 0);
        if (missing > 0) AddItem(account, id, missing);
    }
    HireCappedMember(world, account);
    for (boost::json::value& staff : Rows(account, "UserStaffs"))
        if (staff.is_object()) Strengthen(staff.as_object());
    // One point short of the next work level, so the road's first scoring visit of the tapping
    // game comes back with a level-up whatever it scored (routes/MiniGames.cpp: 20 x level^2).
    if (boost::json::array& levels = Rows(account, "UserLevels"); !levels.empty() && levels[0].is_object()) {
        boost::json::object& level = levels[0].as_object();
        const std::int64_t workLevel = std::max<std::int64_t>(1, Int(level, "WorkLevel"));
        // At work level 3 the threshold is 20 x 3 x 3 = 180, so the total becomes 179 and one more
        // point reaches level 4. A higher total is kept.
        level["WorkExp"] = std::max(Int(level, "WorkExp"), kWorkLevelStep * workLevel * workLevel - 1);
    }
    if (const boost::json::array* gachas = &Gachas(); !gachas->empty())
        AddExCoin(account, Int((*gachas)[0].as_object(), "ID"), ExchangeCoins);

    boost::json::array& presents = Rows(account, "UserPresents");
    presents.push_back(boost::json::object{{"ID", NextId(presents)},
                                           {"ItemID", NthId(world, "Items", 1)},
                                           {"StaffID", 0},
                                           {"AvatarID", 0},
                                           {"StillVoiceID", 0},
                                           {"Value", 1000},
                                           {"ReceiptDays", JapanTimeText(world)}});
    boost::json::array& messages = Rows(account, "UserFixedMessages");
    messages.push_back(boost::json::object{{"ID", NextId(messages)},
                                           {"Message", "部長就任おめでとう!プレゼントボックスを確認してね。"},
                                           {"SendDays", JapanTimeText(world)}});
    Done(world, account, "Work");
}

void Done(World& world, Account& account, std::string_view missionType) {
    if (!account.roadMissions) return;
    const boost::json::array* types = Table(world, "MissionTypes");
    const boost::json::array* missions = Table(world, "OrderMissions");
    if (types == nullptr || missions == nullptr) return;
    std::int64_t typeId = 0;
    for (const boost::json::value& type : *types)
        if (const auto* name = type.as_object().if_contains("Name"); name && name->is_string() && name->as_string() == missionType)
            typeId = Int(type.as_object(), "ID");
    // 0 stands for a type that was not found. Going on would match missions without a
    // "MissionTypeID", which also read as 0.
    if (typeId == 0) return;
    boost::json::array& rows = Rows(account, "UserOrderMissions");
    for (const boost::json::value& mission : *missions) {
        if (!mission.is_object() || Int(mission.as_object(), "MissionTypeID") != typeId) continue;
        const std::int64_t missionId = Int(mission.as_object(), "ID");
        boost::json::object* row = FindRow(rows, "OrderMissionID", missionId);
        // Received missions are passed over, so a type is worked through in master order. With two
        // missions, the second comes up only after the first was collected; until then further
        // calls just mark the first ready again.
        if (row != nullptr && Int(*row, "ReceiptFlg") == kReceived) continue;
        if (row == nullptr) {
            rows.push_back(boost::json::object{{"ID", NextId(rows)}, {"OrderMissionID", missionId}, {"ReceiptFlg", kReady}});
        } else {
            (*row)["ReceiptFlg"] = kReady;
        }
        return;
    }
}

}  // namespace qx::standin::road
