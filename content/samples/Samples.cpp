/*
 * Maps each sample path to a builder that creates one object carrying that scene's controller. The
 * controllers do the rest from their Start, so the builders ignore the scene handle they receive.
 */
#include "content/samples/Samples.h"

#include "content/samples/SampleBootScene.h"
#include "content/samples/SampleScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Content::Samples {

void Register(engine::Engine& engine) {
    auto& scenes = engine.Scenes();
    scenes.Register(BootScenePath, [](engine::Scene) {
        engine::GameObject::Create("SampleBootScene").AddComponent<SampleBootScene>();
    });
    scenes.Register(SampleScenePath, [](engine::Scene) {
        engine::GameObject::Create("SampleScene").AddComponent<SampleScene>();
    });
}

}  // namespace Content::Samples
