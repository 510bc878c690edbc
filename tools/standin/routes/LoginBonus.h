#pragma once

#include <boost/json/array.hpp>

#include "tools/standin/World.h"

namespace qx::standin::routes {

// The login's bonus rows ("UserLoginBonus"). A campaign of the master "LoginBonus" runs on the
// game days (turning at 05:00 Japan time) from its "StartDays" to its "EndDays" (none: no end).
// The first login of a game day counts one more day of every running campaign and puts that day's reward row
// (the campaign's "LoginBonusItems" in master order, round again after the last) into the box as a
// present; later logins that day repeat the rows without counting or giving. "LoginCount" is the
// number of days counted before today (0 on the first).
boost::json::array LoginBonusOfTheDay(World& world, Account& account);

// The reward row ("ItemID", "StaffID", "Value") of the first running campaign's day counted last,
// which the login's double-up video gives again; null before the player's first counted day.
const boost::json::object* LastLoginBonusReward(const World& world, const Account& account);

}  // namespace qx::standin::routes
