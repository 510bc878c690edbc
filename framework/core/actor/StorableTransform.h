#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Transform.h"

namespace Dravo::Actor {

// A transform's world position and rotation and its local scale, to be put back later.
class StorableTransform {
public:
    explicit StorableTransform(const engine::Transform& transform);

    // Position first, then rotation, then scale.
    void ReflectOnTransform(engine::Transform& transform) const;

private:
    engine::Vector3 _position;
    float _eulerAnglesX = 0;
    float _eulerAnglesY = 0;
    float _eulerAnglesZ = 0;
    engine::Vector3 _scale;
};

}  // namespace Dravo::Actor
