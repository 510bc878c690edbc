#pragma once

#include <memory>

#include "framework/core/container/BaseManager.h"
#include "framework/presentation/screen/ScreenEvent.h"
#include "framework/presentation/window/WindowEvent.h"
#include "platform/engine/objects/Handle.h"

namespace Dravo::URP::Scene {
class ScenePresenter;
}

namespace Dravo::URP::Ui {

// The presentation manager: it owns the process's one set of window buses and one set of screen
// buses, and the scene presenter on its child "ScenePresenter". It is kept under the persistent
// root, so all windows and screens of all scenes publish on the same buses. Made on the first
// DiExtends::GetManager request for it.
class Ui : public Di::BaseManager {
public:
    // Made and destroyed out of line: the units that only reach the manager do not instantiate
    // its members.
    Ui();
    ~Ui() override;

    // Shared with the windows and screens, which keep them for as long as they live.
    const std::shared_ptr<Window::WindowEvent>& WindowEvent() const { return WindowEvent_; }
    const std::shared_ptr<Screen::ScreenEvent>& ScreenEvent() const { return ScreenEvent_; }
    // Throws lang::NullReferenceException once the presenter has been destroyed.
    Scene::ScenePresenter& ScenePresenter() const;

protected:
    void InstallBindings(Di::ModuleInject& inject) override;
    void SetupLifeCycle(Di::Scope& scope) override;

private:
    std::shared_ptr<Window::WindowEvent> WindowEvent_;
    std::shared_ptr<Screen::ScreenEvent> ScreenEvent_;
    engine::Handle<Scene::ScenePresenter> ScenePresenter_;
};

}  // namespace Dravo::URP::Ui
