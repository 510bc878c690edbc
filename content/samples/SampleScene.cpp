/*
 * Answers a navigation event by logging the text that came with it and at once moving back to the
 * boot scene. The subscription made in Start is tied to the component through AddTo, because its
 * callback captures this.
 */
#include "content/samples/SampleScene.h"

#include <string>

#include "content/samples/Samples.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/scene/SceneFlow.h"
#include "platform/engine/log/Debug.h"

namespace Content::Samples {

using Dravo::Procedure::Scene::INavigationService;
using Dravo::Procedure::Scene::NavigateOption;
using Dravo::Procedure::Scene::SceneFlow;

void SampleScene::Start() {
    Dravo::Di::DiExtends::GetManager<SceneFlow>(*this)
        .NavigationService()
        .Navigated()
        .AsObservable()
        .Subscribe([this](const INavigationService::Argument&) {
            auto& service = Dravo::Di::DiExtends::GetManager<SceneFlow>(*this).NavigationService();
            // Null when the latest argument is not a std::string, hence the "no text" fallback;
            // coming from the boot scene it points to "Hello from Boot".
            const std::string* brought = service.LatestArgumentType<std::string>();
            engine::Debug::Log("SampleScene: arrived with " + (brought ? "\"" + *brought + "\"" : "no text"));
            service.Navigator().MoveNavigate.Execute(BootScenePath, lang::Object::Make(std::string(Farewell)),
                                                     NavigateOption::UnloadThis);
        })
        .AddTo(*this);
}

}  // namespace Content::Samples
