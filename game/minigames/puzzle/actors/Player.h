/*
 * Stores a player's numbers behind IActor, each in a field of its own, next to the strategies that
 * calculate with them. Everything numeric starts at 0 and is filled through the setters. The
 * strategies read the stats back through the interface at each call, so a changed stat counts from
 * the next chain on.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "game/minigames/puzzle/actors/IActor.h"

namespace Puzzle::Scripts {

// The playing staff member; owns a PlayerAttack and a PlayerRecovery over itself.
class Player final : public IActor {
public:
    Player();
    // The strategies hold a pointer to the player they were built for. A copy would share them and
    // go on calculating with the first player's stats, so players are passed around by pointer.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    std::int32_t ID = 0;

    rx::ReactiveProperty<float>& Hp() override { return hp_; }
    float MaxHp() const override { return maxHp_; }
    // Does not touch current HP, which is set separately through Hp().
    void SetMaxHp(float value) override { maxHp_ = value; }
    float AttackPoint() const override { return attackPoint_; }
    // Separate from the four stats: PlayerAttack reads those and not this value.
    void SetAttackPoint(float value) override { attackPoint_ = value; }
    float AttackPow() const override { return attackPow_; }
    void SetAttackPow(float value) override { attackPow_ = value; }
    float MagnificationPow() const override { return magnificationPow_; }
    void SetMagnificationPow(float value) override { magnificationPow_ = value; }
    float AttackInt() const override { return attackInt_; }
    void SetAttackInt(float value) override { attackInt_ = value; }
    float MagnificationInt() const override { return magnificationInt_; }
    void SetMagnificationInt(float value) override { magnificationInt_ = value; }
    float AttackCha() const override { return attackCha_; }
    void SetAttackCha(float value) override { attackCha_ = value; }
    float MagnificationCha() const override { return magnificationCha_; }
    void SetMagnificationCha(float value) override { magnificationCha_ = value; }
    float AttackTec() const override { return attackTec_; }
    void SetAttackTec(float value) override { attackTec_ = value; }
    float MagnificationTec() const override { return magnificationTec_; }
    void SetMagnificationTec(float value) override { magnificationTec_ = value; }
    float RecoveryPoint() const override { return recoveryPoint_; }
    void SetRecoveryPoint(float value) override { recoveryPoint_ = value; }
    std::shared_ptr<Attack::IAttack> Attack() const override { return attack_; }
    // A PlayerAttack given here keeps the actor it was built over, so build it over this player if
    // it is to use this player's stats.
    void SetAttack(std::shared_ptr<Attack::IAttack> attack) override { attack_ = std::move(attack); }
    std::shared_ptr<Attack::IRecovery> Recovery() const override { return recovery_; }
    void SetRecovery(std::shared_ptr<Attack::IRecovery> recovery) override { recovery_ = std::move(recovery); }

private:
    // At 0 IsDead is already true, so HP must be filled before anyone watches for the player's
    // death.
    rx::ReactiveProperty<float> hp_{0.0f};
    float maxHp_ = 0;
    float attackPoint_ = 0;
    float attackPow_ = 0;
    // Percent of the matching stat: 120 with a magnification of 150 gives 120 * 1.5 = 180. Left at
    // 0, it makes that stat's damage 0.
    float magnificationPow_ = 0;
    float attackInt_ = 0;
    float magnificationInt_ = 0;
    float attackCha_ = 0;
    float magnificationCha_ = 0;
    float attackTec_ = 0;
    float magnificationTec_ = 0;
    float recoveryPoint_ = 0;
    std::shared_ptr<Attack::IAttack> attack_;
    std::shared_ptr<Attack::IRecovery> recovery_;
};

}  // namespace Puzzle::Scripts
