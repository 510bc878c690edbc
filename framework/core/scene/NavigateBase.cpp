/*
 * Unloads the scene a move leaves. AddUnloadScene only registers; the engine is asked once the
 * stream UnloadScene builds is subscribed to in the After phase. After is used because the new
 * scene loads in Do: earlier, the old scene could be the only one loaded, which the engine refuses
 * to unload.
 */
#include "framework/core/scene/NavigateBase.h"

#include "platform/engine/scenes/SceneManager.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"

namespace Dravo::Procedure::Scene {

rx::Disposable NavigateBase::AddUnloadScene(NavigationProperties& properties, const NavigationScene& scene) {
    return properties.SceneLoadingSequence.After().Recieve(
        [scene](const NavigationProperties::Argument&) { return UnloadScene(scene); });
}

rx::Observable<rx::Unit> NavigateBase::UnloadScene(const NavigationScene& scene) {
    // The bare name is captured by value, since `scene` may be gone by the time of subscription.
    return rx::Create<rx::Unit>([fileName = scene.FileName()](rx::Observer<rx::Unit> observer) {
        auto& scenes = engine::SceneManager::Current();
        const engine::Scene loaded = scenes.GetSceneByName(fileName);
        if (!loaded.IsValid()) {
            // Nothing to unload counts as success, so the sequence can go on.
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        const auto operation = scenes.UnloadSceneAsync(loaded);
        if (!operation) {
            // The engine refuses to unload the last loaded scene (it has logged why).
            observer.OnError(std::make_exception_ptr(
                lang::InvalidOperationException("The scene \"" + fileName + "\" could not be unloaded.")));
            return rx::Disposable::Empty();
        }
        operation->OnCompleted([observer] {
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
        });
        return rx::Disposable::Empty();
    });
}

}  // namespace Dravo::Procedure::Scene
