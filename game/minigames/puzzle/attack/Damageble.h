#pragma once

#include "platform/engine/math/Vector2.h"

namespace Puzzle::Scripts::Attack {

// An amount of damage on its way to the battle, with the panel point where its label shows.
class IDamageble {
public:
    virtual ~IDamageble() = default;
    virtual float Damage() const = 0;
    virtual float Level() const = 0;
    virtual engine::Vector2 StartEffectPosition() const = 0;
    virtual void SetStartEffectPosition(engine::Vector2 position) = 0;
};

class Dmageble final : public IDamageble {
public:
    explicit Dmageble(float damage) : damage_(damage) {}
    float Damage() const override { return damage_; }
    float Level() const override { return level_; }
    engine::Vector2 StartEffectPosition() const override { return start_; }
    void SetStartEffectPosition(engine::Vector2 position) override { start_ = position; }

private:
    float damage_;
    float level_ = 0;
    engine::Vector2 start_;
};

}  // namespace Puzzle::Scripts::Attack
