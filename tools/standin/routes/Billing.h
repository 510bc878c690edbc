#pragma once

#include "tools/standin/Answer.h"
#include "tools/standin/World.h"

namespace qx::standin::routes {

// "api/billings/android_check_receipt": checks that the receipt ("receipts", the store's purchase
// data) names the pack of "dia_id" and credits the pack's dia to the player once per receipt. A
// receipt credited to this player before is answered as the first time, without a second credit;
// one credited to another player is refused. Answers the profile (with a new token) and
// "UserLevels".
Answer CheckReceipt(World& world, const Request& request);

}  // namespace qx::standin::routes
