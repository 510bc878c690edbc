/*
 * Loads a list of scenes in one navigation. Execute gives each pair its own argument for both
 * sequences, while the load receivers join the one bus they share; a last argument without an
 * after scene is made for the end. No running flag is kept here, so a second call is not dropped
 * while the first is under way.
 */
#include "framework/core/scene/MultiMoveNavigate.h"

#include <memory>

#include "framework/core/scene/NavigationArgument.h"
#include "framework/core/scene/detail/NavigationRun.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"

namespace Dravo::Procedure::Scene {

void MultiMoveNavigate::Execute(const std::vector<ScenePair>& sceneList, lang::Object argument) {
    const std::string before = CurrentBuildName();
    auto run = std::make_shared<detail::NavigationRun>(properties_);
    runs_.Add(rx::Disposable(run));
    for (const ScenePair& pair : sceneList) {
        // Each Make overwrites the latest scenes and announces its argument: for the pairs "Town"
        // then "Shop", LatestScene ends as "Shop" after two announcements.
        const NavigationProperties::Argument state = NavigationArgument::Make(before, pair.first, argument);
        run->LoadWith(state);
        run->Add(AddScene(pair));
        run->InitializeWith(state);
    }
    run->Start(
        "MultiMoveNavigate: the navigation from \"" + before + "\"", nullptr,
        [before, argument]() -> NavigationProperties::Argument {
            // A fresh argument, built when the run asks for it from the object given to Execute:
            // an object swapped in on a pair's argument does not show here.
            return NavigationArgument::Make(before, argument);
        },
        nullptr);
}

rx::Observable<rx::Unit> MultiMoveNavigate::SceneLoadAsObservable(const std::string& buildScene,
                                                                  engine::LoadSceneMode mode) {
    return rx::Create<rx::Unit>([buildScene, mode](rx::Observer<rx::Unit> observer) {
        // Checked on subscription, not on registration, so a scene loaded in between is not
        // requested again.
        if (LoadedScene(buildScene)) {
            observer.OnCompleted();
            return rx::Disposable::Empty();
        }
        const auto operation = engine::SceneManager::Current().LoadSceneAsync(buildScene, mode);
        if (!operation) {
            observer.OnError(std::make_exception_ptr(
                lang::ArgumentException("The scene \"" + buildScene + "\" could not be loaded.")));
            return rx::Disposable::Empty();
        }
        operation->OnCompleted([observer] {
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
        });
        return rx::Disposable::Empty();
    });
}

rx::Disposable MultiMoveNavigate::AddScene(const ScenePair& tuple) {
    return properties_.SceneLoadingSequence.Do().Recieve([tuple](const NavigationProperties::Argument&) {
        return SceneLoadAsObservable(tuple.first, tuple.second);
    });
}

bool MultiMoveNavigate::LoadedScene(std::string_view sceneName) {
    return engine::SceneManager::Current().GetSceneByName(sceneName).IsValid();
}

std::string MultiMoveNavigate::CurrentBuildName() {
    return engine::SceneManager::Current().GetActiveScene().path();
}

}  // namespace Dravo::Procedure::Scene
