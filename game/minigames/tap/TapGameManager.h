#pragma once

#include "framework/core/container/BaseManager.h"
#include "game/minigames/tap/TapGameModules.h"
#include "platform/engine/objects/Handle.h"

namespace Selvora::Scripts::TapGame {

// The tapping game's manager: made on its first request inside the scene, it finds the scene's
// module container and ends when that scene unloads, so it lives exactly as long as the scene.
class TapGameManager : public Dravo::Di::BaseManager {
public:
    TapGame::TapGameModules* TapGameModules() const { return modules_.Get(); }

protected:
    void InstallBindings(Dravo::Di::ModuleInject& inject) override;
    void SetupLifeCycle(Dravo::Di::Scope& scope) override;

private:
    engine::Handle<TapGame::TapGameModules> modules_;
};

}  // namespace Selvora::Scripts::TapGame
