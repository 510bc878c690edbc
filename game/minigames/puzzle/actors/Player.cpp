/*
 * Creates a player's two strategies over the player itself, so both exist from construction.
 */
#include "game/minigames/puzzle/actors/Player.h"

#include "game/minigames/puzzle/attack/PlayerAttack.h"

namespace Puzzle::Scripts {

Player::Player()
    : attack_(std::make_shared<Attack::PlayerAttack>(*this)),
      recovery_(std::make_shared<Attack::PlayerRecovery>(*this)) {}

}  // namespace Puzzle::Scripts
