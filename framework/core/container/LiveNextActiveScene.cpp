/*
 * Waits for two unload notices before it destroys the object: the tracked active scene's, which
 * sets isNextScene_, then the next one from whichever scene. With A active at Start and B after
 * it, A's unload sets the flag and B's destroys the object.
 */
#include "framework/core/container/LiveNextActiveScene.h"

#include "platform/engine/objects/Objects.h"

namespace Dravo::Di {

void LiveNextActiveScene::Start() {
    auto& scenes = engine::SceneManager::Current();
    active_ = scenes.GetActiveScene();
    unloaded_ = scenes.sceneUnloaded().Connect([this](engine::Scene scene) { OnSceneUnloaded(scene); });
    activeChanged_ = scenes.activeSceneChanged().Connect(
        [this](engine::Scene previous, engine::Scene next) { OnActiveSceneChanged(previous, next); });
}

void LiveNextActiveScene::OnActiveSceneChanged(engine::Scene previous, engine::Scene next) {
    // The active scene is being unloaded and its unload notice is still to come.
    if (previous == active_ && !previous.isLoaded()) return;
    active_ = next;
}

void LiveNextActiveScene::OnSceneUnloaded(engine::Scene scene) {
    if (isNextScene_) {
        Dispose();
        // Destroy takes effect only at the end of the frame; switched off now, the manager is
        // already passed over by Binder's searches.
        gameObject().SetActive(false);
        engine::Destroy(&gameObject());
        return;
    }
    if (scene == active_) {
        isNextScene_ = true;
        active_ = engine::SceneManager::Current().GetActiveScene();
    }
}

void LiveNextActiveScene::Dispose() {
    unloaded_.Disconnect();
    activeChanged_.Disconnect();
}

}  // namespace Dravo::Di
