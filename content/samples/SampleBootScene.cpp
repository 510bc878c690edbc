/*
 * Listens for navigation events from Start onwards and decides by the scene the arrival came from.
 * An anonymous before scene sends the game to the sample scene; a named one is only logged, which
 * ends the round trip instead of starting another.
 */
#include "content/samples/SampleBootScene.h"

#include <string>

#include "content/samples/Samples.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "platform/engine/log/Debug.h"

namespace Content::Samples {

using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;

void SampleBootScene::Start() {
    // The callback captures this, so AddTo ties the subscription to the component's lifetime.
    Dravo::Di::DiExtends::GetManager<SceneFlow>(*this)
        .NavigationService()
        .Navigated()
        .AsObservable()
        .Subscribe([this](const INavigationService::Argument& arrival) {
            auto& service = Dravo::Di::DiExtends::GetManager<SceneFlow>(*this).NavigationService();
            // Test this first: the before scene is dereferenced only when it is not anonymous.
            if (!arrival->IsBeforeSceneAnonymous()) {
                engine::Debug::Log("SampleBootScene: back from " + arrival->BeforeScene()->FileName());
                return;
            }
            engine::Debug::Log("SampleBootScene: leaving for the sample scene");
            service.Navigator().MoveNavigate.Execute(
                SampleScenePath, lang::Object::Make(std::string(Greeting)), NavigateOption::UnloadThis);
        })
        .AddTo(*this);
}

}  // namespace Content::Samples
