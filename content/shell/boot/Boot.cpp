/*
 * Registers the initialize scene, whose callback creates a single object carrying the
 * InitializeScene component; no canvas or widget is built here, so whatever follows is up to that
 * component.
 */
#include "content/shell/boot/Boot.h"

#include "game/kit/scenes/SceneInfo.h"
#include "game/shell/boot/InitializeScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Content::Shell::Boot {

void Register(engine::Engine& engine) {
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Initialize), [](engine::Scene) {
        engine::GameObject::Create("InitializeScene").AddComponent<Selvora::Scripts::Scene::InitializeScene>();
    });
}

}  // namespace Content::Shell::Boot
