/*
 * Hands the given engine on to the puzzle's own registration.
 */
#include "content/minigames/MiniGames.h"

#include "content/minigames/puzzle/PuzzleScene.h"

namespace Content::MiniGames {

void Register(engine::Engine& engine) { Puzzle::Register(engine); }

}  // namespace Content::MiniGames
