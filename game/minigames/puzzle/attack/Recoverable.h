/*
 * Carries an amount of recovery together with the point where its effect starts, the counterpart
 * of the damage object.
 */
#pragma once

#include "platform/engine/math/Vector2.h"

namespace Puzzle::Scripts::Attack {

class IRecoverable {
public:
    virtual ~IRecoverable() = default;
    virtual float Recovery() const = 0;
    virtual engine::Vector2 StartEffectPosition() const = 0;
    virtual void SetStartEffectPosition(engine::Vector2 position) = 0;
};

class Recoverable final : public IRecoverable {
public:
    explicit Recoverable(float recovery) : recovery_(recovery) {}
    float Recovery() const override { return recovery_; }
    engine::Vector2 StartEffectPosition() const override { return start_; }
    // The amount is fixed at construction while the position can be filled in later, so set it
    // before reading it back.
    void SetStartEffectPosition(engine::Vector2 position) override { start_ = position; }

private:
    float recovery_;
    engine::Vector2 start_;
};

}  // namespace Puzzle::Scripts::Attack
