/*
 * Moves the game from the active scene to one other. Execute makes the argument, registers the
 * load (and, with UnloadThis, the unload of the old scene) as receivers on the shared
 * scene-loading sequence, and hands the handles and the argument to a run that drives both
 * sequences. The load itself begins only when the sequence calls the receiver and its observable
 * is subscribed to. One flag spans the move and keeps a second one out.
 */
#include "framework/core/scene/MoveNavigate.h"

#include <memory>
#include <utility>
#include <vector>

#include "framework/core/scene/NavigationArgument.h"
#include "framework/core/scene/SceneUtility.h"
#include "framework/core/scene/detail/NavigationRun.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/WhenAll.h"

namespace Dravo::Procedure::Scene {

void MoveNavigate::Execute(const std::string& afterScene, lang::Object argument, NavigateOption option) {
    if (nowRunning_) {
        engine::Debug::Log("MoveNavigate: a move is under way; the move to \"" + afterScene +
                           "\" is ignored");
        return;
    }
    // Set before the argument is made: Make announces on the hook bus and receivers run inside
    // that call, so one that asks for a move there is dropped.
    nowRunning_ = true;

    const std::string before = CurrentBuildName();
    const NavigationProperties::Argument state =
        NavigationArgument::Make(before, afterScene, std::move(argument));
    const auto mode = option == NavigateOption::UnloadOthers ? engine::LoadSceneMode::Single
                                                             : engine::LoadSceneMode::Additive;

    auto run = std::make_shared<detail::NavigationRun>(properties_);
    runs_.Add(rx::Disposable(run));
    // The receiver sits on the shared sequence, so its handle goes to the run: left registered, it
    // would load this scene again on the next move.
    run->Add(RegitSceneLoad(afterScene, mode));
    run->LoadWith(state);
    run->InitializeWith(state);
    if (option == NavigateOption::UnloadThis) run->Add(AddUnloadScene(properties_, NavigationScene(before)));
    // The argument given back at the end is the one the sequences carried, so an object replaced
    // on the way reaches Navigated too.
    run->Start(
        "MoveNavigate: the move from \"" + before + "\" to \"" + afterScene + "\"",
        [this] { nowRunning_ = false; }, [state] { return state; }, [this] { nowRunning_ = false; });
}

rx::Observable<rx::Unit> MoveNavigate::SceneLoadAsObservable(const std::string& buildScene,
                                                             engine::LoadSceneMode mode) {
    return rx::Create<rx::Unit>([buildScene, mode](rx::Observer<rx::Unit> observer) {
        auto& scenes = engine::SceneManager::Current();
        const auto operation = scenes.LoadSceneAsync(buildScene, mode);
        if (!operation) {
            // Not a scene the engine knows (it has logged why).
            observer.OnError(std::make_exception_ptr(
                lang::ArgumentException("The scene \"" + buildScene + "\" could not be loaded.")));
            return rx::Disposable::Empty();
        }
        operation->OnCompleted([buildScene, observer] {
            auto& loaded = engine::SceneManager::Current();
            const engine::Scene scene = SceneUtility::IsScenePath(buildScene)
                                            ? loaded.GetSceneByPath(buildScene)
                                            : loaded.GetSceneByName(buildScene);
            // Done before the unit goes out, so whoever waits for the load finds the new scene
            // active.
            loaded.SetActiveScene(scene);
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
        });
        return rx::Disposable::Empty();
    });
}

rx::Disposable MoveNavigate::RegitSceneLoad(const std::string& buildScene, engine::LoadSceneMode mode) {
    return properties_.SceneLoadingSequence.Do().Recieve(
        [buildScene, mode](const NavigationProperties::Argument&) {
            return rx::WhenAll(std::vector<rx::Observable<rx::Unit>>{SceneLoadAsObservable(buildScene, mode),
                                                                     rx::NextFrame()});
        });
}

std::string MoveNavigate::CurrentBuildName() {
    return engine::SceneManager::Current().GetActiveScene().path();
}

}  // namespace Dravo::Procedure::Scene
