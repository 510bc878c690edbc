#pragma once

#include "platform/engine/objects/Component.h"

namespace Selvora::Scripts::Scene {

// The controller of the notice screen: everything there is laid out in the scene.
class NoticeScene : public engine::Component {
protected:
    void Start() override {}
};

}  // namespace Selvora::Scripts::Scene
