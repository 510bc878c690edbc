/*
 * Covers the screen before a scene load and uncovers it after the new scene has initialised. Hook
 * opens the fade canvas first, then registers three handlers whose returned streams the navigation
 * sequences wait for: fade in, a one-frame pause during loading, and fade out. The handlers share
 * the canvas through a handle, and a null handle makes both fades complete at once.
 */
#include "game/kit/chrome/TransitionBox.h"

#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/transition/Transition.h"
#include "platform/engine/log/Debug.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/Select.h"

namespace Selvora::Scripts::Scene::Box {

namespace {

// A missing scene or name becomes an empty string, so the log line can still be built.
std::string PathOf(const std::shared_ptr<const Dravo::Procedure::Scene::NavigationScene>& scene) {
    return scene && scene->Name() ? *scene->Name() : std::string();
}

}  // namespace

void TransitionBox::Hook(lang::Object, Dravo::Di::BaseManager& manager) {
    transitioner_ = &Dravo::Di::DiExtends::GetManager<Dravo::URP::Transition::Transition>(*this).Open(FadeCanvas);
    auto& service = SceneChrome::Service(manager);
    service.SceneLoadingSequence()
        .Before()
        .Recieve([this](const NavigationArgument& argument) -> rx::Observable<rx::Unit> {
            engine::Debug::Log(PathOf(argument->BeforeScene()) + " → " + PathOf(argument->AfterScene()));
            auto* transitioner = transitioner_.Get();
            if (transitioner == nullptr || !CanTransitionNavigation(argument)) return rx::Return(rx::Unit{});
            return transitioner->FadeIn(FadeTime).AsUnitObservable();
        })
        .AddTo(*this);
    service.InitializeSequence()
        .After()
        .Recieve([this](const NavigationArgument&) -> rx::Observable<rx::Unit> {
            auto* transitioner = transitioner_.Get();
            // Only the handle is tested here, not CanTransitionNavigation, so the fade out also
            // runs after a move whose fade in was skipped.
            if (transitioner == nullptr) return rx::Return(rx::Unit{});
            return transitioner->FadeOut(FadeTime).AsUnitObservable();
        })
        .AddTo(*this);
    service.SceneLoadingSequence()
        .Do()
        .Recieve([](const NavigationArgument&) { return rx::TimerFrame(1).AsUnitObservable(); })
        .AddTo(*this);
}

bool TransitionBox::CanTransitionNavigation(const NavigationArgument& argument) {
    // Without a named scene to leave there is nothing to cover. Home to GachaList fades; Title to
    // Initialize does not.
    if (!argument || !argument->BeforeScene() || argument->BeforeScene()->IsNullOrEmpty()) return false;
    return SceneChrome::AfterScene(argument) != SceneInfo::SceneEnum::Selvora_Scenes_Initialize;
}

}  // namespace Selvora::Scripts::Scene::Box
