#pragma once

#include <string>

#include "app/Play.h"

namespace qx::client {

// One club visit from home, played as a player would after the main road: the footer's town tab,
// the town's club entry, the club base's Enter (the enter call), one pass of the club scenario
// choosing `action` from its menu ("Game_Talk", "Game_Question", "Game_Order", "Game_Present"),
// and the exit call back to the club base. It ends at that arrival.
Road ClubVisitRoad(Play& play, const std::string& action = "Game_Talk");

// A step that plays the club scenario by taps until it has ended and the player is back at the
// club base: each tap waits until the screen has stood still for a moment, then goes to what
// waits for the player (a panel's button, a choice - the menu's `action`, else the first -, or
// the line on screen). Lines, choices and jumps go to the trace.
PlayStep PlayClubScenario(Play& play, const std::string& action, std::int64_t frameLimit = 7200);

}  // namespace qx::client
