#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "tools/standin/World.h"

// The tutorial's world: the client only reads the tutorial flag from the profiles it is given, so
// the stand-in moves the flag itself, by a table of the calls the tutorial's steps send.
namespace qx::standin::tutorial {

// A successful call of `Path` by a player whose flag lies in [From, Through] moves it to `To`.
struct FlagStep {
    std::string_view Path;
    std::int64_t From;
    std::int64_t Through;
    std::int64_t To;
};

// The first club visit (made from the club base while the work steps are still to come) leads to
// the tutorial's own club step, flag 11; that step's end to its mission, 111; the mission's
// receipt finishes the tutorial, 99, so the login on the way home hands over a finished player.
// The account itself starts at 1 (routes/Users.cpp).
inline constexpr std::array<FlagStep, 3> FlagSteps{{
    {"api/clubs/exit_shop", 1, 10, 11},
    {"api/clubs/exit_shop", 11, 11, 111},
    {"api/missions/order_mission_comp", 111, 111, 99},
}};

// The flag the step names once the club step has ended; its mission is then ready to receive.
inline constexpr std::int64_t ClubMissionFlag = 111;
// The finished tutorial; reaching it hands the player the rest of the game's start (RoadStart.h).
inline constexpr std::int64_t FinishedFlag = 99;

// Applies the table to a successful call of `path` before its answer is written, so the answer's
// profile carries the new flag. Reaching the club mission's flag makes the first master order
// mission received-ready for the player. The new flag, or none when no row applies.
std::optional<std::int64_t> AdvanceFlag(World& world, Account& account, std::string_view path);

}  // namespace qx::standin::tutorial
