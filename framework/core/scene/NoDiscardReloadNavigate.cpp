/*
 * Announces an arrival at the scene already active. Each Execute builds one state from that
 * scene's path and hands it to a fresh run, whose chain carries it through the shared sequences to
 * the navigation event.
 */
#include "framework/core/scene/NoDiscardReloadNavigate.h"

#include <memory>
#include <utility>

#include "framework/core/scene/NavigationArgument.h"
#include "framework/core/scene/detail/NavigationRun.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Dravo::Procedure::Scene {

void NoDiscardReloadNavigate::Execute(lang::Object argument, bool isLoadingSequenceEnable,
                                      bool isAnonymousBefore) {
    const std::string after = CurrentBuildName();
    const std::string before = isAnonymousBefore ? std::string() : after;
    const NavigationProperties::Argument state = NavigationArgument::Make(before, after, std::move(argument));

    auto run = std::make_shared<detail::NavigationRun>(properties_);
    // Keeps the run alive after this method returns, since the callbacks set up in Start hold only
    // weak pointers to it.
    runs_.Add(rx::Disposable(run));
    if (isLoadingSequenceEnable) run->LoadWith(state);
    run->InitializeWith(state);
    run->Start(
        "NoDiscardReloadNavigate: the navigation to \"" + after + "\"", nullptr, [state] { return state; },
        nullptr);
}

std::string NoDiscardReloadNavigate::CurrentBuildName() {
    return engine::SceneManager::Current().GetActiveScene().path();
}

}  // namespace Dravo::Procedure::Scene
