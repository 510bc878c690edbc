#pragma once

#include "platform/engine/objects/Component.h"

namespace Selvora::Scripts::Scene {

// The controller of the item screen: nothing happens when its scene comes up.
class ItemScene : public engine::Component {
protected:
    void Start() override {}
};

}  // namespace Selvora::Scripts::Scene
