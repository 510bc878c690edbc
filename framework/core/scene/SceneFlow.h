#pragma once

#include "framework/core/container/BaseManager.h"
#include "framework/core/container/ModuleInject.h"
#include "framework/core/scene/INavigationService.h"
#include "framework/core/scene/IPropertyNavigationService.h"
#include "framework/core/scene/IPropertySceneFlow.h"
#include "framework/core/scene/ISceneFlow.h"
#include "framework/core/scene/NavigationService.h"

#include <functional>

namespace engine {
class Component;
}  // namespace engine

namespace Dravo::Procedure::Scene {

// The manager that moves the game from scene to scene. Made before the first scene loads
// (Initialize, a before-first-scene initialiser of the engine); one frame after it is hooked it
// navigates to the scene already active without loading anything, so that the first scene's
// controller, subscribed to Navigated when its scene came up, gets its first navigation event
// (before scene "", argument "").
class SceneFlow : public Di::BaseManager, public ISceneFlow, public IPropertySceneFlow {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    SceneFlow();
    ~SceneFlow() override;

    // Register with engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad, ...).
    static void Initialize();

    // A scene controller's arrivals: `onNavigated` runs at every navigation event for as long as
    // `owner` lives.
    static void SubscribeNavigated(engine::Component& owner,
                                   std::function<void(const INavigationService::Argument&)> onNavigated);

    INavigationService& NavigationService() override { return navigationService_; }
    IPropertyNavigationService& PropertyNavigationService() override { return navigationService_; }

protected:
    void InstallBindings(Di::ModuleInject& inject) override;
    void Hooked() override;

private:
    Scene::NavigationService navigationService_;
};

}  // namespace Dravo::Procedure::Scene
