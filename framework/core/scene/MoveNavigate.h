#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "framework/core/reflection/EnumEntry.h"
#include "framework/core/scene/NavigateBase.h"
#include "framework/core/scene/NavigateOption.h"
#include "framework/core/scene/NavigationProperties.h"
#include "platform/engine/scenes/LoadSceneMode.h"
#include "platform/lang/Object.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Observable.h"

namespace Dravo::Procedure::Scene {

// The navigator every scene leaves by. One move at a time: a move asked for while this
// navigator's own move runs is dropped (and logged at info level).
//
// A move: the scene-loading sequence (its Do phase also loads the new scene, makes it active and
// waits at least one frame; with UnloadThis its After phase unloads the old scene), then the
// initialise sequence, then Navigated. The running flag is clear when Navigated goes out, so a
// listener may start the next move at once.
class MoveNavigate final : public NavigateBase {
public:
    explicit MoveNavigate(NavigationProperties& properties) : properties_(properties) {}
    MoveNavigate(const MoveNavigate&) = delete;
    MoveNavigate& operator=(const MoveNavigate&) = delete;

    // `afterScene`: a scene path or name the engine can load; `argument`: any object, or empty.
    void Execute(const std::string& afterScene, lang::Object argument, NavigateOption option);
    // A value of a scene enumeration: moves to the scene named by the value's name.
    template <NamedEnum E>
    void Execute(E afterScene, lang::Object argument, NavigateOption option) {
        Execute(EnumName(afterScene), std::move(argument), option);
    }

    // On subscription: loads the scene, then makes it the active scene (found by path when
    // `buildScene` holds the scene-file extension, else by name); one unit when that is done.
    static rx::Observable<rx::Unit> SceneLoadAsObservable(const std::string& buildScene,
                                                          engine::LoadSceneMode mode);
    // Registers on the scene-loading sequence's Do a receiver that waits for both the load and the
    // next frame; the returned handle removes it.
    rx::Disposable RegitSceneLoad(const std::string& buildScene, engine::LoadSceneMode mode);
    // The active scene's path.
    static std::string CurrentBuildName();

private:
    NavigationProperties& properties_;
    bool nowRunning_ = false;
    // Moves under way and finished ones not yet dropped; disposed with the navigator.
    rx::CompositeDisposable runs_;
};

}  // namespace Dravo::Procedure::Scene
