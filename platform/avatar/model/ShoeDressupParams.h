#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

namespace avatar {

// Carried by every shoe model: whether the shoes hold the foot angled (high heels), which picks
// the body that fits them. BodyOffset is content the game does not read.
class ShoeDressupParams : public engine::Component {
public:
    engine::Vector3 BodyOffset{};
    bool IsAngled = false;
};

}  // namespace avatar
