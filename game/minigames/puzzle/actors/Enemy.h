/*
 * Holds an enemy's numbers behind the IActor interface, with public fields that carry their
 * defaults. Battle code reads and writes through the accessors, several of which lead to the same
 * field, and Initialize then turns the maximum into current HP and creates the attack. Values
 * meant to count from the start, above all the maximum HP, must therefore be in place before
 * Initialize runs.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/minigames/puzzle/actors/IActor.h"
#include "platform/engine/objects/Component.h"

namespace Puzzle::Scripts {

// An enemy of the battle, made from a template. One attack value and one magnification stand for
// all four stats. HP is refilled from MaxHp when the component starts.
class Enemy : public engine::Component, public IActor {
public:
    // Until Initialize runs this is 300 against a default maximum of 100; HpFraction clamps that
    // 3.0 to 1.
    rx::ReactiveProperty<float> _hp{300.0f};
    float _maxHp = 100;
    // Backs AttackPoint and all four stats, and is the amount EnemyAttack deals.
    float _attackPoint = 10;
    float _recoverPoint = 100;
    // PlayerAttack's formula divides this by 100, so 100 would mean times one; EnemyAttack does
    // not read it.
    float _magnification = 100;
    float _obstructionTimer = 5;
    std::int32_t _obstructionCount = 1;
    std::int32_t _level = 1;
    bool _overridePlaying = true;
    // Nothing in this class counts Turn down or ties it to Maxturn; they merely start equal.
    rx::ReactiveProperty<std::int32_t> Turn{3};
    std::int32_t Maxturn = 3;

    rx::ReactiveProperty<float>& Hp() override { return _hp; }
    float MaxHp() const override { return _maxHp; }
    // Current HP stays as it is, and HpPercent subscribers see the new maximum only when HP next
    // notifies.
    void SetMaxHp(float value) override { _maxHp = value; }
    float AttackPoint() const override { return _attackPoint; }
    void SetAttackPoint(float value) override { _attackPoint = value; }
    float AttackPow() const override { return _attackPoint; }
    // The last write wins for every stat: SetAttackPow(20) followed by SetAttackInt(30) leaves all
    // of them, and AttackPoint, at 30.
    void SetAttackPow(float value) override { _attackPoint = value; }
    float MagnificationPow() const override { return _magnification; }
    void SetMagnificationPow(float value) override { _magnification = value; }
    float AttackInt() const override { return _attackPoint; }
    void SetAttackInt(float value) override { _attackPoint = value; }
    float MagnificationInt() const override { return _magnification; }
    void SetMagnificationInt(float value) override { _magnification = value; }
    float AttackCha() const override { return _attackPoint; }
    void SetAttackCha(float value) override { _attackPoint = value; }
    float MagnificationCha() const override { return _magnification; }
    void SetMagnificationCha(float value) override { _magnification = value; }
    float AttackTec() const override { return _attackPoint; }
    void SetAttackTec(float value) override { _attackPoint = value; }
    float MagnificationTec() const override { return _magnification; }
    void SetMagnificationTec(float value) override { _magnification = value; }
    float RecoveryPoint() const override { return _recoverPoint; }
    void SetRecoveryPoint(float value) override { _recoverPoint = value; }
    std::shared_ptr<Attack::IAttack> Attack() const override { return attack_; }
    // Initialize replaces whatever was set here before it ran.
    void SetAttack(std::shared_ptr<Attack::IAttack> attack) override { attack_ = std::move(attack); }
    // Null until SetRecovery is called with a strategy, since Initialize creates only the attack.
    std::shared_ptr<Attack::IRecovery> Recovery() const override { return recovery_; }
    void SetRecovery(std::shared_ptr<Attack::IRecovery> recovery) override { recovery_ = std::move(recovery); }

    float ObstructionTimer() const { return _obstructionTimer; }
    std::int32_t ObstructionCount() const { return _obstructionCount; }
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t level) { _level = level; }

    // Calling it again refills HP and puts a new EnemyAttack in place of the current one.
    void Initialize();
    // The entry performance: one unit at once.
    rx::Observable<rx::Unit> EntryPlayAsObservable() const;
    void AttackPlay() {}
    void AttackedPlay() {}
    void DiePlay() {}
    // The skeletal animation's event handler; the battle acts on none of its events.
    void HandleEvent(const std::string& eventName) { (void)eventName; }

protected:
    void Start() override;

private:
    // Null until Initialize or SetAttack. An EnemyAttack points back at this enemy without owning
    // it, so a shared copy must not be used after the enemy is gone.
    std::shared_ptr<Attack::IAttack> attack_;
    std::shared_ptr<Attack::IRecovery> recovery_;
};

}  // namespace Puzzle::Scripts
