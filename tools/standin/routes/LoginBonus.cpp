/*
 * Gives the daily login presents and tells which reward was the latest. LoginBonusOfTheDay goes
 * through the running campaigns, raises each one's login count at most once a day and puts the
 * day's reward in the present box. The account's loginBonusDay and loginBonusCounts carry the
 * state between calls. LastLoginBonusReward only reads those counts, so it has nothing to return
 * until the first function has counted a login.
 */
#include "tools/standin/routes/LoginBonus.h"

#include <string>
#include <vector>

#include "tools/standin/routes/Rules.h"

namespace qx::standin::routes {

namespace {

using namespace rules;

std::string Text(const boost::json::object& row, std::string_view key) {
    const auto* value = row.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->as_string()) : std::string();
}

// Times are "yyyy-MM-dd HH:mm:ss", so the day is the first ten characters and compares as text.
bool Running(const boost::json::object& campaign, const std::string& today) {
    // A missing start gives an empty string, which sorts before every day, and a missing end
    // leaves the campaign open. Cutting off the time makes both ends inclusive: a campaign that
    // ends at noon still runs for the whole of that day.
    const std::string start = Text(campaign, "StartDays").substr(0, 10);
    const std::string end = Text(campaign, "EndDays").substr(0, 10);
    return start <= today && (end.empty() || today <= end);
}

// The order of the master's rows is the order of the reward days. The pointers lead into
// world.master and hold only while that table is unchanged.
std::vector<const boost::json::object*> DaysOf(const World& world, std::int64_t campaignId) {
    std::vector<const boost::json::object*> days;
    const auto* rows = world.master.if_contains("LoginBonusItems");
    if (rows == nullptr || !rows->is_array()) return days;
    for (const auto& row : rows->as_array())
        if (row.is_object() && Int(row.as_object(), "LoginBonusID") == campaignId) days.push_back(&row.as_object());
    return days;
}

// The reward goes into the present box, and the player's items or staff change only when it is
// taken out. The zero AvatarID and StillVoiceID make GetPresent skip those kinds.
void Give(World& world, Account& account, const boost::json::object& day) {
    boost::json::array& presents = Rows(account, "UserPresents");
    presents.push_back(boost::json::object{{"ID", NextId(presents)},
                                           {"ItemID", Int(day, "ItemID")},
                                           {"StaffID", Int(day, "StaffID")},
                                           {"AvatarID", 0},
                                           {"StillVoiceID", 0},
                                           {"Value", Int(day, "Value")},
                                           {"ReceiptDays", JapanTimeText(world)}});
}

}  // namespace

boost::json::array LoginBonusOfTheDay(World& world, Account& account) {
    boost::json::array granted;
    const auto* campaigns = world.master.if_contains("LoginBonus");
    if (campaigns == nullptr || !campaigns->is_array()) return granted;
    const std::int64_t day = JapanDay(world);
    // The comparison must come before the new day is stored. The result is kept for the whole
    // loop, so every running campaign sees the same new day, not just the first.
    const bool newDay = account.loginBonusDay != day;
    account.loginBonusDay = day;
    const std::string today = GameDateText(world);
    for (const auto& value : campaigns->as_array()) {
        if (!value.is_object() || !Running(value.as_object(), today)) continue;
        const std::int64_t id = Int(value.as_object(), "ID");
        const auto days = DaysOf(world, id);
        // A campaign without reward rows is skipped before its count is touched; the modulo below
        // would otherwise divide by zero.
        if (days.empty()) continue;
        std::int64_t& count = account.loginBonusCounts[id];
        // A count of 0 covers a campaign the player has not been counted in yet, although today's
        // login was already recorded. A second call on the same day raises nothing and gives no
        // present.
        if (newDay || count == 0) {
            ++count;
            // The count starts at 1 and the rewards start over after the last one. With 7 days,
            // count 1 gives index 0, count 7 gives index 6 and count 8 gives index 0 again.
            Give(world, account, *days[static_cast<std::size_t>((count - 1) % static_cast<std::int64_t>(days.size()))]);
        }
        // Worked out outside the condition, so a repeated call on the same day reports the same
        // reward again without giving it. LoginCount does not wrap: count 8 is reported as 7.
        const auto& reward = *days[static_cast<std::size_t>((count - 1) % static_cast<std::int64_t>(days.size()))];
        // The days before today: the client stamps the calendar's row at that position as today's
        // and greys the ones before it, which for the first campaign are the rows given so far.
        granted.push_back(boost::json::object{
            {"LoginBonusID", id}, {"LoginBonusItemID", Int(reward, "ID")}, {"LoginCount", count - 1}});
    }
    return granted;
}

// Returns the reward of the first running campaign, in master order, that has a counted login and
// reward rows; null when there is none.
const boost::json::object* LastLoginBonusReward(const World& world, const Account& account) {
    const auto* campaigns = world.master.if_contains("LoginBonus");
    if (campaigns == nullptr || !campaigns->is_array()) return nullptr;
    const std::string today = GameDateText(world);
    for (const auto& value : campaigns->as_array()) {
        if (!value.is_object() || !Running(value.as_object(), today)) continue;
        const std::int64_t id = Int(value.as_object(), "ID");
        // Uses find because the account is const here and a lookup must not create a count.
        const auto counted = account.loginBonusCounts.find(id);
        const auto days = DaysOf(world, id);
        if (counted == account.loginBonusCounts.end() || counted->second < 1 || days.empty()) continue;
        // The same index formula as in LoginBonusOfTheDay; the two must stay alike, or this would
        // name a reward other than the one given.
        return days[static_cast<std::size_t>((counted->second - 1) % static_cast<std::int64_t>(days.size()))];
    }
    return nullptr;
}

}  // namespace qx::standin::routes
