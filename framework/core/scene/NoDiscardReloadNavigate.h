#pragma once

#include <string>

#include "framework/core/scene/NavigateBase.h"
#include "framework/core/scene/NavigationProperties.h"
#include "platform/lang/Object.h"
#include "platform/rx/disposables/CompositeDisposable.h"

namespace Dravo::Procedure::Scene {

// A navigation to the scene that is already active: nothing is loaded or unloaded by the
// navigator, but the shared sequences' receivers run and Navigated goes out. Several may run at
// once. Scene flow uses it once, one frame after start-up.
class NoDiscardReloadNavigate final : public NavigateBase {
public:
    explicit NoDiscardReloadNavigate(NavigationProperties& properties) : properties_(properties) {}
    NoDiscardReloadNavigate(const NoDiscardReloadNavigate&) = delete;
    NoDiscardReloadNavigate& operator=(const NoDiscardReloadNavigate&) = delete;

    // `isLoadingSequenceEnable` false: the scene-loading sequence does not run at all (no
    // LoadBefore, no LoadAfter). `isAnonymousBefore`: the before scene is "" instead of the active
    // scene's path.
    void Execute(lang::Object argument, bool isLoadingSequenceEnable, bool isAnonymousBefore);

    // The active scene's path.
    static std::string CurrentBuildName();

private:
    NavigationProperties& properties_;
    rx::CompositeDisposable runs_;
};

}  // namespace Dravo::Procedure::Scene
