#pragma once

#include <algorithm>
#include <memory>

#include "game/minigames/puzzle/attack/IAttack.h"
#include "platform/rx/Rx.h"

namespace Puzzle::Scripts {

// A player or an enemy: HP, the four stats with their characteristic points, and the strategies
// that turn a chain or a turn into an amount.
class IActor {
public:
    virtual ~IActor() = default;
    virtual rx::ReactiveProperty<float>& Hp() = 0;
    virtual float MaxHp() const = 0;
    virtual void SetMaxHp(float value) = 0;
    virtual float AttackPoint() const = 0;
    virtual void SetAttackPoint(float value) = 0;
    virtual float AttackPow() const = 0;
    virtual void SetAttackPow(float value) = 0;
    virtual float MagnificationPow() const = 0;
    virtual void SetMagnificationPow(float value) = 0;
    virtual float AttackInt() const = 0;
    virtual void SetAttackInt(float value) = 0;
    virtual float MagnificationInt() const = 0;
    virtual void SetMagnificationInt(float value) = 0;
    virtual float AttackCha() const = 0;
    virtual void SetAttackCha(float value) = 0;
    virtual float MagnificationCha() const = 0;
    virtual void SetMagnificationCha(float value) = 0;
    virtual float AttackTec() const = 0;
    virtual void SetAttackTec(float value) = 0;
    virtual float MagnificationTec() const = 0;
    virtual void SetMagnificationTec(float value) = 0;
    virtual float RecoveryPoint() const = 0;
    virtual void SetRecoveryPoint(float value) = 0;
    virtual std::shared_ptr<Attack::IAttack> Attack() const = 0;
    virtual void SetAttack(std::shared_ptr<Attack::IAttack> attack) = 0;
    virtual std::shared_ptr<Attack::IRecovery> Recovery() const = 0;
    virtual void SetRecovery(std::shared_ptr<Attack::IRecovery> recovery) = 0;

    // HP over MaxHp clamped to 0..1; 0 when MaxHp is 0.
    static float Fraction(float hp, float maxHp) { return maxHp == 0 ? 0.0f : std::clamp(hp / maxHp, 0.0f, 1.0f); }
    float HpFraction() { return Fraction(Hp().Value(), MaxHp()); }
    rx::Observable<float> HpPercent() {
        return Hp().AsObservable().Select([this](const float& hp) { return Fraction(hp, MaxHp()); });
    }
    // Whether HP is 0 or less: the current value to a new subscriber, then each change.
    rx::Observable<bool> IsDied() {
        return Hp().AsObservable().Select([](const float& hp) { return hp <= 0; }).DistinctUntilChanged();
    }
    bool IsDead() { return Hp().Value() <= 0; }
};

}  // namespace Puzzle::Scripts
