#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/reflection/EnumEntry.h"
#include "framework/core/scene/NavigationProperties.h"
#include "platform/engine/scenes/LoadSceneMode.h"
#include "platform/lang/Object.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Procedure::Scene {

// Loads several scenes as one navigation, each with its own load mode; makes none active and
// unloads none. Navigated carries a multi-scene argument (no after scene).
//
// All pairs share the one Do bus of the scene-loading sequence and their loading runs start
// together, so each run calls the load receivers of every pair: a scene that is not loaded yet
// when a run's do phase starts is requested by each such run.
class MultiMoveNavigate {
public:
    using ScenePair = std::pair<std::string, engine::LoadSceneMode>;

    explicit MultiMoveNavigate(NavigationProperties& properties) : properties_(properties) {}
    MultiMoveNavigate(const MultiMoveNavigate&) = delete;
    MultiMoveNavigate& operator=(const MultiMoveNavigate&) = delete;

    // Scene names in order, each with its load mode.
    void Execute(const std::vector<ScenePair>& sceneList, lang::Object argument);
    // Values of a scene enumeration, each standing for the scene of its name.
    template <NamedEnum E>
    void Execute(const std::vector<std::pair<E, engine::LoadSceneMode>>& sceneList, lang::Object argument) {
        std::vector<ScenePair> named;
        named.reserve(sceneList.size());
        for (const auto& [scene, mode] : sceneList) named.emplace_back(EnumName(scene), mode);
        Execute(named, std::move(argument));
    }

    // On subscription: completes at once when a scene of that name is loaded, else loads it (no
    // activation, no frame wait) and gives one unit when it has loaded.
    static rx::Observable<rx::Unit> SceneLoadAsObservable(const std::string& buildScene,
                                                          engine::LoadSceneMode mode);
    // Registers on the scene-loading sequence's Do the load of the pair's scene.
    rx::Disposable AddScene(const ScenePair& tuple);
    static bool LoadedScene(std::string_view sceneName);
    // The active scene's path.
    static std::string CurrentBuildName();

private:
    NavigationProperties& properties_;
    rx::CompositeDisposable runs_;
};

}  // namespace Dravo::Procedure::Scene
