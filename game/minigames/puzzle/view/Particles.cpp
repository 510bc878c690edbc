/*
 * Animates the small sprites shown when blocks are destroyed. MakeParticle builds one sprite
 * object, gives it random targets and starts it; the particle then eases towards them in its own
 * Update and only marks itself dead. The two generators keep handles to the particles they made,
 * destroy the dead ones and then destroy themselves. Particles are placed beside their generator,
 * under the same parent, so destroying a generator does not take them with it. generate has to run
 * before the generator's first Update, which otherwise finds an empty list and ends the effect.
 */
#include "game/minigames/puzzle/view/Particles.h"

#include <cmath>

#include "game/minigames/puzzle/board/Block.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"

namespace Puzzle::Scripts {

void Particle::setColor(engine::Color c) {
    _sprite = gameObject().GetComponent<ui::SpriteWidget>();
    if (auto* sprite = _sprite.Get()) sprite->SetColor(c);
}

void Particle::play() {
    _sprite = gameObject().GetComponent<ui::SpriteWidget>();
    const engine::Vector3 p = transform().localPosition();
    const engine::Vector3 s = transform().localScale();
    _move = {p.x, p.y};
    _scale = {s.x, s.y};
    if (auto* sprite = _sprite.Get()) _color = sprite->color();
    _play = true;
}

void Particle::Update() {
    if (!_play || _die) return;
    const engine::Vector3 p = transform().localPosition();
    // The step is a tenth of what is left, so motion starts fast and slows down: 50 units away
    // moves 5, then 4.5 from the remaining 45.
    const engine::Vector2 move{(p.x - _moveTo.x) * 0.1f, (p.y - _moveTo.y) * 0.1f};
    transform().SetLocalPosition({p.x - move.x, p.y - move.y, 0});
    const engine::Vector3 s = transform().localScale();
    transform().SetLocalScale({s.x - (s.x - _scaleTo.x) * 0.1f, s.y - (s.y - _scaleTo.y) * 0.1f, s.z});
    engine::Color c = _colorTo;
    // Without a sprite the colour counts as already at its target, so the colour steps are 0 and
    // position alone decides when the particle dies.
    if (auto* sprite = _sprite.Get()) c = sprite->color();
    const engine::Color step{(c.r - _colorTo.r) * 0.1f, (c.g - _colorTo.g) * 0.1f, (c.b - _colorTo.b) * 0.1f,
                             (c.a - _colorTo.a) * 0.1f};
    if (auto* sprite = _sprite.Get()) sprite->SetColor({c.r - step.r, c.g - step.g, c.b - step.b, c.a - step.a});
    auto small = [](float v) { return std::fabs(v) < 0.1f; };
    // A position step under 0.1 means less than 1 unit is left on that axis. A particle starting
    // 50 away along one axis gets there on its 39th frame. The scale is not tested, so it may
    // still be changing when the particle dies.
    _die = small(move.x) && small(move.y) && small(step.r) && small(step.g) && small(step.b) && small(step.a);
}

Particle* MakeParticle(const engine::Template& source, engine::Transform& parent, engine::Vector2 at,
                       engine::Color colour) {
    engine::GameObject& made = engine::Instantiate(source, &parent);
    auto* particle = made.GetComponent<Particle>();
    if (particle == nullptr) particle = made.AddComponent<Particle>();
    if (made.GetComponent<ui::SpriteWidget>() == nullptr) made.AddComponent<ui::SpriteWidget>();
    made.transform().SetLocalPosition({at.x, at.y, 0});
    made.transform().SetLocalScale({30, 30, 0});
    auto& random = engine::Random::Current();
    // An angle in hundredths of a radian: 0 to 613 gives 0 to 6.13, just short of a full turn
    // (about 6.28). Sine goes to x and cosine to y, so 0 points along +y; 157 with a distance of
    // 40 lands at about (at.x + 40, at.y).
    const auto m = static_cast<float>(random.Range(0, 614));
    const auto o = static_cast<float>(random.Range(30, 60));
    const auto u = static_cast<float>(random.Range(0, 30));
    particle->_moveTo = {std::sin(m / 100) * o + at.x, std::cos(m / 100) * o + at.y};
    // The target keeps the colour and drops only alpha to 0, so the particle fades without
    // changing hue.
    particle->_colorTo = {colour.r, colour.g, colour.b, 0};
    particle->_scaleTo = {u, u};
    // The colour must be set before play, which copies the sprite's current colour and lets Update
    // begin moving the particle.
    particle->setColor({colour.r, colour.g, colour.b, 1});
    particle->play();
    return particle;
}

void BlockDestroyParticle::generate(Block& b) {
    // The block's local position is used unchanged, so this object must sit under the same parent
    // as the block for the burst to appear on it.
    const engine::Vector3 at = b.transform().localPosition();
    transform().SetLocalPosition({at.x, at.y, 0});
    transform().SetLocalScale({1, 1, 1});
    const engine::Color c = b._particleColor;
    engine::Transform* parent = transform().parent();
    // With no particles made, the next Update finds nothing alive and removes this object.
    if (_imgTemplate == nullptr || parent == nullptr) return;
    for (int i = 0; i < Count; ++i)
        _particles.emplace_back(MakeParticle(*_imgTemplate, *parent, {at.x, at.y}, c));
}

void BlockDestroyParticle::Update() {
    // One living particle keeps the whole burst; a handle whose particle is already gone counts as
    // dead.
    for (const auto& particle : _particles)
        if (particle && !particle->isDead()) return;
    for (const auto& particle : _particles)
        if (particle) engine::Destroy(&particle->gameObject());
    _particles.clear();
    engine::Destroy(&gameObject());
}

void PlayerAttackParticle::generate(engine::GameObject& panel, Block& b, engine::Vector2 start,
                                    engine::Vector2 end) {
    // Under the panel at zero offset and unit scale; the trail's particles go under the panel too,
    // so start and end are read in the panel's local coordinates.
    transform().SetParent(&panel.transform(), false);
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale({1, 1, 1});
    _color = b._particleColor;
    // A sideways shift from -200 to 199, applied to both control points, so the curve bows to one
    // side. Halfway along it is off the straight line by three quarters of the shift: 100 puts the
    // middle 75 to the left.
    const auto h = static_cast<float>(engine::Random::Current().Range(0, 400) - 200);
    _center = _start = start;
    _end = end;
    _c1 = {start.x - h, start.y};
    _c2 = {end.x - h, end.y};
    _particles.clear();
    _isPlay = true;
}

engine::Vector2 PlayerAttackParticle::bezierCurve(engine::Vector2 start, engine::Vector2 end, engine::Vector2 a1,
                                                  engine::Vector2 a2, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + a1 * (3 * u * u * t) + a2 * (3 * u * t * t) + end * (t * t * t);
}

void PlayerAttackParticle::updateParticle() {
    if (_t < 0.95f) {
        // Each frame covers about 13.6 % of the progress left, so the trail slows towards its end:
        // 0 becomes 0.136, then 0.253.
        _t += (1 - _t) * (_speed + 0.08f);
        _center = bezierCurve(_start, _end, _c1, _c2, _t);
        if (_imgTemplate != nullptr)
            if (engine::Transform* parent = transform().parent())
                _particles.emplace_back(MakeParticle(*_imgTemplate, *parent, _center, _color));
    } else if (_isPlay) {
        // Cleared before the call so that the end is reported once. The position passed on is the
        // last one on the curve, at a progress of about 0.953, slightly short of _end.
        _isPlay = false;
        if (Finish) Finish(_center);
    }
}

void PlayerAttackParticle::Update() {
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (auto i = _particles.size(); i-- > 0;) {
        Particle* particle = _particles[i].Get();
        if (particle != nullptr && !particle->isDead()) continue;
        if (particle != nullptr) engine::Destroy(&particle->gameObject());
        _particles.erase(_particles.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Must come before the empty check: on the first frame the list is empty until this adds a
    // particle, and the trail would be destroyed at once.
    if (_isPlay) updateParticle();
    if (_particles.empty()) engine::Destroy(&gameObject());
}

}  // namespace Puzzle::Scripts
