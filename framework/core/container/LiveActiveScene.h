#pragma once

#include "platform/engine/events/Connection.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/scenes/Scene.h"

namespace Dravo::Di {

// Destroys its object when the scene that was active when it started unloads. It starts, and
// records that scene, at the engine's start step, not when it is added.
class LiveActiveScene : public engine::Component {
public:
    // Stops watching and destroys this component; the object stays.
    void Dispose();

protected:
    void Start() override;

private:
    void OnSceneUnloaded(engine::Scene scene);

    engine::Scene scene_;
    engine::Connection unloaded_;
};

}  // namespace Dravo::Di
