#pragma once

#include <memory>

#include "framework/core/scene/INavigationService.h"
#include "game/kit/scenes/SceneInfo.h"

namespace Dravo::Di {
class BaseManager;
}

namespace Selvora::Scripts::Scene::Box {

using NavigationArgument = Dravo::Procedure::Scene::INavigationService::Argument;

// What the six chrome hooks share: the navigation service of the scene-flow manager they hook,
// and the scene a move enters or leaves.
struct SceneChrome {
    SceneChrome() = delete;

    // lang::InvalidCastException when the hook's manager is not the scene flow.
    static Dravo::Procedure::Scene::INavigationService& Service(Dravo::Di::BaseManager& manager);
    // -1 (no listed scene) for a move without that end.
    static SceneInfo::SceneEnum AfterScene(const NavigationArgument& argument);
    static SceneInfo::SceneEnum BeforeScene(const NavigationArgument& argument);
};

}  // namespace Selvora::Scripts::Scene::Box
