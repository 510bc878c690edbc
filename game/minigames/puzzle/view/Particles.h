#pragma once

#include <functional>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"
#include "platform/ui/graphics/SpriteWidget.h"

namespace Puzzle::Scripts {

class Block;

// One particle: each frame it covers 10 % of the remaining way to its targets (position, scale,
// colour); it is dead once both position steps and all four colour steps are under 0.1.
class Particle : public engine::Component {
public:
    engine::Vector2 _scale;
    engine::Vector2 _move;
    engine::Color _color;
    engine::Vector2 _scaleTo;
    engine::Vector2 _moveTo;
    engine::Color _colorTo;
    engine::Handle<ui::SpriteWidget> _sprite;
    bool _play = false;
    bool _die = false;

    void setColor(engine::Color c);
    void play();
    bool isDead() const { return _die; }

protected:
    void Update() override;
};

// Makes one burst or trail particle of `source` under `parent` at `at`, flying out to a random
// point 30 to 59 away, shrinking to a random size and fading from `colour` to clear.
Particle* MakeParticle(const engine::Template& source, engine::Transform& parent, engine::Vector2 at,
                       engine::Color colour);

// The burst where a block is destroyed: 30 particles; gone with them once all have died.
class BlockDestroyParticle : public engine::Component {
public:
    static constexpr int Count = 30;

    const engine::Template* _imgTemplate = nullptr;
    std::vector<engine::Handle<Particle>> _particles;

    void generate(Block& b);

protected:
    void Update() override;
};

// The trail that flies from a block along a cubic curve, one particle a frame, and reports its end
// point once its progress reaches 0.95 (from 0: 21 particles, the report on the 22nd frame).
class PlayerAttackParticle : public engine::Component {
public:
    using OnFinished = std::function<void(engine::Vector2)>;

    const engine::Template* _imgTemplate = nullptr;
    std::vector<engine::Handle<Particle>> _particles;
    bool _isPlay = false;
    engine::Vector2 _center;
    engine::Vector2 _start;
    engine::Vector2 _end;
    engine::Vector2 _c1;
    engine::Vector2 _c2;
    engine::Color _color;
    float _t = 0;
    float _speed = 0.055555556f;
    OnFinished Finish;

    void generate(engine::GameObject& panel, Block& b, engine::Vector2 start, engine::Vector2 end);
    static engine::Vector2 bezierCurve(engine::Vector2 start, engine::Vector2 end, engine::Vector2 a1,
                                       engine::Vector2 a2, float t);
    void updateParticle();

protected:
    void Update() override;
};

// The stage field's animation end.
class Field : public engine::Component {
public:
    using OnFinished = std::function<void()>;
    OnFinished Finish;

    void OnFinish() {
        if (Finish) Finish();
    }
};

}  // namespace Puzzle::Scripts
