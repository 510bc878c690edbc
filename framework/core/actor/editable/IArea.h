#pragma once

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"

namespace Dravo::Actor::Editable {

// The space an actor takes and the point it stands on.
class IArea {
public:
    virtual ~IArea() = default;
    virtual engine::Bounds Bounds() const = 0;
    virtual engine::Vector3 BasePoint() const = 0;
};

}  // namespace Dravo::Actor::Editable
