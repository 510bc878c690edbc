#pragma once

#include <cstdint>

#include "game/minigames/puzzle/attack/IAttack.h"

namespace Puzzle::Scripts::Attack {

// A chain's damage: the stat of the first block's kind, times its characteristic points over 100,
// times the chain bonus, in single precision and rounded half to even:
//   blocks     : 3    4    9    10   11   20   30
//   multiplier : 1.0  1.1  1.6  2.0  2.1  3.0  4.0
class PlayerAttack final : public IAttack {
public:
    static constexpr std::int32_t MinCutCount = 3;

    explicit PlayerAttack(IActor& self) : self_(&self) {}
    IActor& Self() const override { return *self_; }
    std::shared_ptr<IDamageble> Damage(IActor* enemy, const std::vector<Block*>& blocks) const override;
    float PiecePoint(const std::vector<Block*>& blocks) const;

    // The multiplier of a chain of n blocks: every full ten adds 1, each block past them 0.1.
    static float ChainMultiplier(std::int32_t n);

private:
    IActor* self_;  // the owner, which outlives its strategy
};

// A chain's recovery: the owner's RecoveryPoint plus 0.001 per block past three; not rounded.
class PlayerRecovery final : public IRecovery {
public:
    static constexpr std::int32_t MinCutCount = 3;

    explicit PlayerRecovery(IActor& self) : self_(&self) {}
    IActor& Self() const { return *self_; }
    std::shared_ptr<IRecoverable> Recovery(const std::vector<Block*>& blocks) const override;
    float PiecePoint(const std::vector<Block*>& blocks) const;

private:
    IActor* self_;
};

// The enemy's blow: its AttackPoint, whoever it is aimed at.
class EnemyAttack final : public IAttack {
public:
    explicit EnemyAttack(IActor& self) : self_(&self) {}
    IActor& Self() const override { return *self_; }
    std::shared_ptr<IDamageble> Damage(IActor* enemy, const std::vector<Block*>& blocks) const override;

private:
    IActor* self_;
};

}  // namespace Puzzle::Scripts::Attack
