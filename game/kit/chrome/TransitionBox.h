#pragma once

#include "framework/core/hook/Hooker.h"
#include "framework/presentation/transition/Transitioner.h"
#include "game/kit/chrome/SceneChrome.h"
#include "platform/engine/objects/Handle.h"

namespace Selvora::Scripts::Scene::Box {

// The fade between screens: the screen is covered (0.5 s) before each load, except on the
// start-up reload and into the boot scene, and uncovered (0.5 s) after each initialisation; the
// load waits one more frame. The fade canvas lives under the transition manager for the process.
class TransitionBox : public Dravo::Hook::Hooker {
public:
    static constexpr const char* FadeCanvas = "UI/Transition/FadeCanvas";
    static constexpr float FadeTime = 0.5f;

    void Hook(lang::Object present, Dravo::Di::BaseManager& manager) override;

    static bool CanTransitionNavigation(const NavigationArgument& argument);

private:
    engine::Handle<Dravo::URP::Transition::Transitioner> transitioner_;
};

}  // namespace Selvora::Scripts::Scene::Box
