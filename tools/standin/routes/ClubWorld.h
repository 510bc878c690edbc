#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>

#include "tools/standin/World.h"

// The club's world as far as the scenario's talk, question, order and present calls need it.
namespace qx::standin::club {

// Three talks of the fixed talk table, drawn without repeat by the world's seeded random.
boost::json::array DrawTalks(World& world);
// One question of the fixed question table, drawn the same way.
boost::json::object DrawQuestion(World& world);

// The affection points of a talk or of one answer (1 or 2) of a question; none when the table
// has no such talk, question or answer.
std::optional<std::int64_t> TalkPoints(std::int64_t talkId);
std::optional<std::int64_t> AnswerPoints(std::int64_t questionId, std::int64_t answer);

// Raises the selected character's ("CharacterID") affection and contribution in "UserCharacters"
// and tells whether the next story step's two thresholds are now both reached.
bool Raise(World& world, Account& account, std::int64_t affection, std::int64_t contribution);

// The episode due to the character (0: the selected one): the chapter and episode of its next
// story step once both of the step's thresholds are reached. The step is advanced to it, so that
// the same episode is not due twice. None when no step is due.
struct Episode {
    std::int64_t chapter = 0;
    std::int64_t episode = 0;
};
std::optional<Episode> TakeDueEpisode(World& world, Account& account, std::int64_t characterId);

// Spends one of the player's character tickets; false, and nothing spent, when none is held.
bool SpendCharaTicket(Account& account);

}  // namespace qx::standin::club
