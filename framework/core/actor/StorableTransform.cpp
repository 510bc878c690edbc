/*
 * Captures a transform's placement by value at construction and writes it back on request, to the
 * same transform or another. Because position and rotation are in world space, a changed parent
 * does not shift them.
 */
#include "framework/core/actor/StorableTransform.h"

namespace Dravo::Actor {

StorableTransform::StorableTransform(const engine::Transform& transform)
    : _position(transform.position()), _scale(transform.localScale()) {
    const engine::Vector3 euler = transform.eulerAngles();
    _eulerAnglesX = euler.x;
    _eulerAnglesY = euler.y;
    _eulerAnglesZ = euler.z;
}

void StorableTransform::ReflectOnTransform(engine::Transform& transform) const {
    transform.SetPosition(_position);
    transform.SetEulerAngles({_eulerAnglesX, _eulerAnglesY, _eulerAnglesZ});
    transform.SetLocalScale(_scale);
}

}  // namespace Dravo::Actor
