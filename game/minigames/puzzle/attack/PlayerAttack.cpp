/*
 * Calculates what a chain of blocks or an enemy's blow is worth. For a player's attack the first
 * block's kind picks a stat, the chain length picks a multiplier, and the product is rounded;
 * recovery adds a small length bonus to a fixed amount. No state is changed: each call reads the
 * owner's current stats and returns a new object.
 */
#include "game/minigames/puzzle/attack/PlayerAttack.h"

#include <cmath>

#include "game/minigames/puzzle/actors/IActor.h"
#include "game/minigames/puzzle/board/Block.h"

namespace Puzzle::Scripts::Attack {

namespace {

// Five blocks give 2 * 0.001 = 0.002; three or fewer give 0.
float PiecePointOf(const std::vector<Block*>& blocks) {
    const auto n = static_cast<std::int32_t>(blocks.size());
    return n > 3 ? static_cast<float>(n - 3) * 0.001f : 0.0f;
}

float BaseOf(const IActor& self, std::int32_t kind) {
    switch (kind) {
        case 1: return self.AttackPow() * (self.MagnificationPow() / 100.0f);
        case 2: return self.AttackInt() * (self.MagnificationInt() / 100.0f);
        case 3: return self.AttackCha() * (self.MagnificationCha() / 100.0f);
        case 4: return self.AttackTec() * (self.MagnificationTec() / 100.0f);
        // Kind 0, used for an empty chain, and the kinds above 4 end here, so their damage is 0
        // whatever the multiplier.
        default: return 0.0f;
    }
}

// Half to even, whatever rounding mode the process runs in.
float RoundHalfEven(float value) {
    const float floor = std::floor(value);
    const float diff = value - floor;
    if (diff > 0.5f) return floor + 1;
    if (diff < 0.5f) return floor;
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1;
}

}  // namespace

float PlayerAttack::ChainMultiplier(std::int32_t n) {
    float bonus;
    if (n <= 9) {
        // Lengths under three are not rejected and fall below 1: two blocks give a multiplier of
        // 0.9.
        bonus = static_cast<float>(n - 3) * 0.1f;
    } else {
        // For 25 blocks h is 2, the bonus is 0.5 + 2, and the multiplier 3.5.
        const std::int32_t h = n / 10;
        bonus = static_cast<float>(n - 10 * h) * 0.1f + static_cast<float>(h);
    }
    return bonus + 1.0f;
}

std::shared_ptr<IDamageble> PlayerAttack::Damage(IActor*, const std::vector<Block*>& blocks) const {
    // The first block speaks for the whole chain; the kinds of the others are not checked.
    const std::int32_t kind = blocks.empty() || blocks.front() == nullptr ? 0 : blocks.front()->_type;
    const float raw = BaseOf(*self_, kind) * ChainMultiplier(static_cast<std::int32_t>(blocks.size()));
    return std::make_shared<Dmageble>(RoundHalfEven(raw));
}

float PlayerAttack::PiecePoint(const std::vector<Block*>& blocks) const { return PiecePointOf(blocks); }

std::shared_ptr<IRecoverable> PlayerRecovery::Recovery(const std::vector<Block*>& blocks) const {
    return std::make_shared<Recoverable>(self_->RecoveryPoint() + PiecePointOf(blocks));
}

float PlayerRecovery::PiecePoint(const std::vector<Block*>& blocks) const { return PiecePointOf(blocks); }

std::shared_ptr<IDamageble> EnemyAttack::Damage(IActor*, const std::vector<Block*>&) const {
    // The blocks are ignored, so an empty list will do, and the value is not rounded.
    return std::make_shared<Dmageble>(self_->AttackPoint());
}

}  // namespace Puzzle::Scripts::Attack
