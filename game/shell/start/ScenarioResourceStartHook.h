#pragma once

#include <exception>
#include <string>
#include <vector>

#include "framework/core/assets/AssetPackPreloader.h"
#include "framework/core/hook/Hooker.h"
#include "platform/rx/Unit.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/observables/Observable.h"

namespace Selvora::Scripts::Scenario {
class ScenarioManager;
}

namespace Selvora::Scripts::ResourceLoad {

// Makes the scenario content current before the first screen: a hook of the scenario manager's
// template that takes part, once, in the before-phase of the first scene move (the start-up
// reload of the boot scene). It checks the network, boots the scenario engine, asks the catalogue
// how much of the content is to download and, when there is anything, asks the player and
// downloads it behind a progress dialog. Its messages are fixed texts: the language table may be
// part of what is downloaded.
//
// A refusal or a failure ends the game after its message: the application quits with exit code 1
// and the process never completes, so that the start-up move stands and no navigation event
// reaches the boot scene.
class ScenarioResourceStartHook : public Dravo::Hook::Hooker {
public:
    // The catalogue label of the scenario content.
    static const std::vector<std::string> ResourceLabelList;
    static constexpr int FailureExitCode = 1;

    // `manager` is the ScenarioManager; any other is logged and nothing is registered.
    void Hook(lang::Object present, Dravo::Di::BaseManager& manager) override;

private:
    rx::Observable<rx::Unit> InitializeProcessAsObservable(Scenario::ScenarioManager& manager);
    rx::Observable<rx::Unit> InitializeScenarioAsObservable(Scenario::ScenarioManager& manager);
    rx::Observable<rx::Unit> ShowDownloadDialogObservable();
    rx::Observable<rx::Unit> DownloadAsObservable();
    rx::Observable<rx::Unit> ErrorQuitAsObservable(std::exception_ptr exception);
    // The message, then the end of the application; completes never.
    rx::Observable<rx::Unit> QuitAfterConfirmAsObservable(std::string message);

    rx::Disposable _disposable;
    Dravo::AssetCatalogSystem::AssetPackPreloader _preloader;
};

}  // namespace Selvora::Scripts::ResourceLoad
