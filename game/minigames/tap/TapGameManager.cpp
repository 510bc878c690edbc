/*
 * Looks up the scene's module container while bindings are installed, keeps it behind a handle,
 * and ties the manager's scope to the active scene.
 */
#include "game/minigames/tap/TapGameManager.h"

#include "framework/core/container/Scope.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::TapGame {

void TapGameManager::InstallBindings(Dravo::Di::ModuleInject& inject) {
    BaseManager::InstallBindings(inject);
    modules_ = engine::FindObjectOfType<TapGame::TapGameModules>();
}

void TapGameManager::SetupLifeCycle(Dravo::Di::Scope& scope) {
    BaseManager::SetupLifeCycle(scope);
    scope.LiveActiveScene();
}

}  // namespace Selvora::Scripts::TapGame
