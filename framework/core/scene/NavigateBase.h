#pragma once

#include "framework/core/scene/NavigationProperties.h"
#include "framework/core/scene/NavigationScene.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Procedure::Scene {

// What the single-scene navigators share: the unload of the scene a move leaves.
class NavigateBase {
public:
    virtual ~NavigateBase() = default;

    // Registers on the scene-loading sequence's After a receiver that unloads `scene`; the
    // returned handle removes it.
    static rx::Disposable AddUnloadScene(NavigationProperties& properties, const NavigationScene& scene);
    // On subscription: unloads the loaded scene named by scene.FileName() and completes with one
    // unit when the engine has unloaded it; completes at once when no such scene is loaded.
    static rx::Observable<rx::Unit> UnloadScene(const NavigationScene& scene);

protected:
    NavigateBase() = default;
};

}  // namespace Dravo::Procedure::Scene
