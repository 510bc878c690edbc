#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/standin/World.h"

// The present box and the fixed messages of a player, as tests fill them under
// `Server::WithWorld`: each call replaces the whole list, written in the keys the all-data answer
// carries. The present receipt ("api/items/get_present") and the message list
// ("api/messages/index") answer from these lists.
namespace qx::standin::boxes {

// One present; an id of 0 is left as 0 (a present of that kind is not one).
struct Present {
    std::int64_t id = 0;
    std::int64_t itemId = 0, staffId = 0, avatarId = 0, stillVoiceId = 0;
    std::int64_t value = 1;
    std::string receiptDays = "2024-01-31 23:59:59";
};

struct FixedMessage {
    std::int64_t id = 0;
    std::string message;
    std::string sendDays = "2024-01-01 12:00:00";
};

void SetPresents(Account& account, const std::vector<Present>& presents);
void SetMessages(Account& account, const std::vector<FixedMessage>& messages);

}  // namespace qx::standin::boxes
