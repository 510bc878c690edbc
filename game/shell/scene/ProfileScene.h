#pragma once

#include "platform/engine/objects/Component.h"

namespace Selvora::Scripts::Scene {

// The controller of the profile screen: everything there is laid out in the scene.
class ProfileScene : public engine::Component {
protected:
    void Start() override {}
};

}  // namespace Selvora::Scripts::Scene
