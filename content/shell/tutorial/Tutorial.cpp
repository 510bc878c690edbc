#include "content/shell/tutorial/Tutorial.h"

#include "game/server/scene/SceneInfo.h"
#include "game/shell/tutorial/TutorialScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Content::Shell::Tutorial {

void Register(engine::Engine& engine) {
    // The scenario draws on the engine's own canvas; the scene holds only its controller.
    engine.Scenes().Register(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Tutorial), [](engine::Scene) {
        engine::GameObject::Create("TutorialScene").AddComponent<Selvora::Scripts::Scene::TutorialScene>();
    });
}

}  // namespace Content::Shell::Tutorial
