#pragma once

#include "platform/engine/objects/Component.h"

namespace Selvora::Scripts::Scene {

// The controller of the AR screen: it has no behaviour of its own.
class ARScene : public engine::Component {
protected:
    void Start() override {}
};

}  // namespace Selvora::Scripts::Scene
