/*
 * Connects the scenario engine's scene objects to the container. Initialize binds the manager,
 * which owns an engine holder that starts without a component. The hook bundles its scene
 * references into one component and stores it in that holder. FindScenarioEngine then goes from
 * manager to holder to component to reach the running engine, so it depends on the hook having run
 * first.
 */
#include "game/kit/scenario/ScenarioManager.h"

#include "framework/core/container/Container.h"
#include "framework/core/container/DiExtends.h"
#include "game/kit/scenario/ScenarioEngineStarter.h"
#include "game/kit/scenario/ScenarioLoadWaitView.h"
#include "platform/engine/log/Debug.h"

namespace Selvora::Scripts::Scenario {

void ScenarioManager::Initialize() { (void)Dravo::Di::Container::BindToManager<ScenarioManager>(); }

void ScenarioComponentHook::Initialize() { ScenarioManager::Initialize(); }

void ScenarioComponentHook::SetReferences(engine::GameObject* manageres, engine::GameObject* engines,
                                          engine::GameObject* extensions, engine::GameObject* ui,
                                          engine::Component* engineStarter) {
    manageres_ = manageres;
    engines_ = engines;
    extensions_ = extensions;
    ui_ = ui;
    starter_ = engineStarter;
}

void ScenarioComponentHook::Hook(lang::Object present, Dravo::Di::BaseManager& manager) {
    (void)manager;
    // The present is the manager's own shared holder, not a copy of the engine, so a component
    // stored through it is what every later lookup sees. A further run replaces the component.
    const auto* holder = present.As<std::shared_ptr<ScenarioEngine>>();
    if (holder == nullptr || *holder == nullptr) {
        engine::Debug::LogError("ScenarioComponentHook: the hook was not handed the scenario engine holder");
        return;
    }
    (*holder)->SetScenarioComponent(std::make_shared<ScenarioComponent>(
        manageres_.Get(), engines_.Get(), extensions_.Get(), starter_.Get(), ui_.Get()));
}

scenario::PlayEngine* FindScenarioEngine() {
    auto& manager = Dravo::Di::DiExtends::GetManager<ScenarioManager>(nullptr);
    ScenarioComponent* component = manager.GetScenarioEngine().GetScenarioComponent();
    // Callers must test for null, since the manager exists before any component has been stored.
    return component != nullptr ? component->ScenarioEngines.Engine() : nullptr;
}

ScenarioCustomFileManager* Manageres::ScenarioCustomFileManager() {
    return customFiles_.Get(object_, LookupScope::ActiveDescendants);
}

ScenarioEngineStarter* Extensions::ScenarioEngineStarter() {
    return starter_.Get(object_, LookupScope::ActiveDescendants);
}

// Searches all descendants, not just the active ones as the two lookups above do, so a view that
// is currently inactive can be found.
ScenarioLoadWaitView* ScenarioUi::ScenarioLoadWaitView() { return view_.Get(object_, LookupScope::AllDescendants); }

ScenarioManager::ScenarioManager() = default;
ScenarioManager::~ScenarioManager() = default;

}  // namespace Selvora::Scripts::Scenario
