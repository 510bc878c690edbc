#pragma once

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace engine {

// A 2D box that a body collides and is touched with. Code finds walkers and targets by it
// (FindObjectsOfType), and the event system's object picking reads its world bounds; no shape is
// simulated. The box is `size` around `offset` in the object's space, scaled by its lossy scale
// (the sign of a mirrored axis does not flip the box) and placed at its world position; a 2D box
// has the object's z for both ends of the z axis.
class BoxCollider2D : public Component {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }

    Bounds bounds() const {
        const Vector3 scale = transform().lossyScale();
        const float sx = scale.x < 0 ? -scale.x : scale.x;
        const float sy = scale.y < 0 ? -scale.y : scale.y;
        const Vector3 at = transform().position();
        return Bounds{{at.x + offset_.x * sx, at.y + offset_.y * sy, at.z}, {size_.x * sx, size_.y * sy, 0}};
    }

private:
    Vector2 size_{1, 1};
    Vector2 offset_{0, 0};
    bool isTrigger_ = false;
};

}  // namespace engine
