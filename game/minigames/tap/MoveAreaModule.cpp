/*
 * Picks random points for walkers inside one of three box colliders. AreaRandomPosition chooses
 * the collider, and RandomPointInBounds draws the point from its bounds, which are read anew on
 * each call. SetWidgets must supply the colliders first.
 */
#include "game/minigames/tap/MoveAreaModule.h"

#include "platform/engine/device/Random.h"
#include "platform/engine/log/Debug.h"
#include "platform/lang/Exceptions.h"

namespace Selvora::Scripts::TapGame {

// All three parameters have the same type, so a swapped pair compiles and silently exchanges the
// areas.
void MoveAreaModule::SetWidgets(engine::BoxCollider2D* left, engine::BoxCollider2D* center,
                                engine::BoxCollider2D* right) {
    _leftCollider2D = left;
    _centerCollider2D = center;
    _rightCollider2D = right;
}

engine::Vector3 MoveAreaModule::AreaRandomPosition(Direction direction) const {
    const engine::BoxCollider2D* area = nullptr;
    switch (direction) {
        case Direction::Left: area = _leftCollider2D.Get(); break;
        case Direction::Center: area = _centerCollider2D.Get(); break;
        case Direction::Right: area = _rightCollider2D.Get(); break;
        // Reached only by a number cast to Direction that is none of its three values.
        default: throw lang::ArgumentOutOfRangeException("direction");
    }
    if (area == nullptr) {
        engine::Debug::LogWarning("MoveAreaModule: a walk area has no collider; the walker goes to the origin");
        return {0, 0, 1};
    }
    const engine::Vector3 point = RandomPointInBounds(area->bounds());
    // The drawn z is replaced by 1, so the collider's depth has no effect on where a walker goes.
    return {point.x, point.y, 1};
}

engine::Vector3 MoveAreaModule::RandomPointInBounds(const engine::Bounds& bounds) {
    auto& random = engine::Random::Current();
    // Opposite corners of the box: corners at (-2, 0) and (2, 1) give an x from -2 to 2 and, drawn
    // separately, a y from 0 to 1.
    const engine::Vector3 low = bounds.min();
    const engine::Vector3 high = bounds.max();
    const float x = random.Range(low.x, high.x);
    const float y = random.Range(low.y, high.y);
    const float z = random.Range(low.z, high.z);
    return {x, y, z};
}

}  // namespace Selvora::Scripts::TapGame
