#pragma once

#include "platform/engine/events/Connection.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/scenes/Scene.h"

namespace Dravo::Di {

// Destroys its object at the scene unload that follows the unload of the active scene: the
// object outlives the scene it started in and the next one's arrival, and ends with the next.
//
// "The active scene" is the one that was active when its unload began. The engine names another
// active scene before it tells of the unload (before or after its active-scene change notice,
// depending on the kind of load), so the component follows the active scene itself and keeps the
// unloading one until its unload notice has come.
class LiveNextActiveScene : public engine::Component {
public:
    // Stops watching; the component and its object stay.
    void Dispose();

    bool isNextScene() const { return isNextScene_; }

protected:
    void Start() override;

private:
    void OnSceneUnloaded(engine::Scene scene);
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);

    bool isNextScene_ = false;
    engine::Scene active_;
    engine::Connection unloaded_;
    engine::Connection activeChanged_;
};

}  // namespace Dravo::Di
