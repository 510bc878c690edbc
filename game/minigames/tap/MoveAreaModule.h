#pragma once

#include <cstdint>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/physics/BoxCollider2D.h"

namespace Selvora::Scripts::TapGame {

// The three walk areas, each the bounds of a box collider of the scene.
class MoveAreaModule : public engine::Component {
public:
    enum class Direction : std::int32_t { Left = 0, Center = 1, Right = 2 };

    void SetWidgets(engine::BoxCollider2D* left, engine::BoxCollider2D* center, engine::BoxCollider2D* right);

    // A point drawn uniformly in the area, at z 1. A value outside the three raises
    // lang::ArgumentOutOfRangeException naming "direction"; an area without its collider gives the
    // origin at z 1, logged.
    engine::Vector3 AreaRandomPosition(Direction direction) const;
    // Each axis drawn uniformly within the bounds, both ends included.
    static engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds);

private:
    engine::Handle<engine::BoxCollider2D> _leftCollider2D;
    engine::Handle<engine::BoxCollider2D> _rightCollider2D;
    engine::Handle<engine::BoxCollider2D> _centerCollider2D;
};

}  // namespace Selvora::Scripts::TapGame
