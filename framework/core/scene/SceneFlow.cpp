/*
 * Starts the game's scene flow and lets scene controllers listen for arrivals. Installing the
 * bindings puts error listeners on both shared sequences; hooking then schedules the first
 * navigation one frame later. Controllers reach the same manager through the container.
 */
#include "framework/core/scene/SceneFlow.h"

#include <exception>
#include <string>
#include <utility>

#include "framework/core/container/Container.h"
#include "platform/engine/objects/Component.h"
#include "platform/rx/observables/TimerFrame.h"

namespace Dravo::Procedure::Scene {

void SceneFlow::Initialize() { (void)Di::Container::BindToManager<SceneFlow>(); }

void SceneFlow::InstallBindings(Di::ModuleInject& inject) {
    BaseManager::InstallBindings(inject);
    // A failed navigation is logged once by its navigator; the sequences' own error notices are
    // heard here and go no further.
    auto& properties = navigationService_.NavigationProperties();
    properties.InitializeSequence.OnError()
        .AsObservable()
        .Subscribe([](const std::exception_ptr&) {})
        .AddTo(*this);
    properties.SceneLoadingSequence.OnError()
        .AsObservable()
        .Subscribe([](const std::exception_ptr&) {})
        .AddTo(*this);
}

void SceneFlow::Hooked() {
    // Tied to the manager's lifetime, because the callback uses `this` a frame later.
    rx::TimerFrame(1)
        .Subscribe([this](std::int64_t) {
            // With "Scenes/Home.scene" active, the state has before "" and after
            // "Scenes/Home.scene". The first flag makes the loading sequence run too, although no
            // scene is loaded here.
            navigationService_.Navigator().NoDiscardReloadNavigate.Execute(lang::Object::Make(std::string()),
                                                                           true, true);
        })
        .AddTo(*this);
}

void SceneFlow::SubscribeNavigated(engine::Component& owner,
                                   std::function<void(const INavigationService::Argument&)> onNavigated) {
    Di::Container::BindToManager<SceneFlow>()
        .NavigationService()
        .Navigated()
        .AsObservable()
        .Subscribe(std::move(onNavigated))
        .AddTo(owner);
}

SceneFlow::SceneFlow() = default;
SceneFlow::~SceneFlow() = default;

}  // namespace Dravo::Procedure::Scene
