#include "framework/core/container/LiveActiveScene.h"

#include "platform/engine/objects/Objects.h"

namespace Dravo::Di {

void LiveActiveScene::Start() {
    auto& scenes = engine::SceneManager::Current();
    unloaded_ = scenes.sceneUnloaded().Connect([this](engine::Scene scene) { OnSceneUnloaded(scene); });
    scene_ = scenes.GetActiveScene();
}

void LiveActiveScene::OnSceneUnloaded(engine::Scene scene) {
    if (scene != scene_) return;
    unloaded_.Disconnect();
    // Inactive at once, so that the next request makes a new manager in this same frame.
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}

void LiveActiveScene::Dispose() {
    unloaded_.Disconnect();
    engine::Destroy(this);
}

}  // namespace Dravo::Di
