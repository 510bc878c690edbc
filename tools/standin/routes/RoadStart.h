#pragma once

#include <cstdint>
#include <string_view>

#include "tools/standin/World.h"

// What a player who finished the tutorial on this server plays the rest of the game with, and the
// missions its play makes ready. The sample player is left as its document has it.
namespace qx::standin::road {

// The quantities the whole game's road spends, for tests that check the start suffices.
inline constexpr std::int64_t Money = 50'000;
inline constexpr std::int64_t FreeDia = 5'000;       // a ten-draw (3000), an item, a costume, a slot
inline constexpr std::int64_t CharaTickets = 3;      // full: the club's entries
inline constexpr std::int64_t GachaTickets = 3'000;  // ten one-draws of 300
inline constexpr std::int64_t GrowthItems = 3;       // time-saving, and each characteristic kind
inline constexpr std::int64_t ExchangeCoins = 100;   // of the first gacha's exchange
// The members' strength: a blow of a three-chain is attack x characteristic %, so 2000 at 100 %
// beats an enemy of the first levels in one or two blows.
inline constexpr std::int64_t Attack = 2'000;
inline constexpr std::int64_t Characteristic = 100;

// Run once, when the tutorial's last step sets the flag to 99: adds the money, dia, tickets and
// items above; makes every held member strong; hires the second master staff member at its
// level cap with its first limit break's materials; sets the work experience one point short of
// the next work level (the tapping game's next scoring visit levels up); puts one present in the
// box and one message in the list; readies the first "Work" mission; and marks the account as one
// whose play readies missions (below).
void HandOver(World& world, Account& account);

// For an account handed over: the first master order mission of the mission type of that name
// ("Login", "Order", "Work", "Tap", "Puzzle", "Gacha") that is not received yet becomes ready to
// receive. Nothing for other accounts or unknown types.
void Done(World& world, Account& account, std::string_view missionType);

}  // namespace qx::standin::road
