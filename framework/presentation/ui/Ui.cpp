/*
 * Sets up the objects that windows and screens share, in two stages. The buses exist from
 * construction on, while the scene presenter appears only in InstallBindings, because it needs
 * this manager's object and transform.
 */
#include "framework/presentation/ui/Ui.h"

#include "framework/core/container/Scope.h"
#include "framework/core/extends/SceneObjectExtensions.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::URP::Ui {

Ui::Ui()
    : WindowEvent_(std::make_shared<Window::WindowEvent>()),
      ScreenEvent_(std::make_shared<Screen::ScreenEvent>()) {}

Scene::ScenePresenter& Ui::ScenePresenter() const {
    // Resolved at each call, since the presenter is an object of its own that can be destroyed
    // while the manager lives on.
    Scene::ScenePresenter* presenter = ScenePresenter_.Get();
    if (presenter == nullptr) throw lang::NullReferenceException("the scene presenter has been destroyed");
    return *presenter;
}

void Ui::InstallBindings(Di::ModuleInject& inject) {
    BaseManager::InstallBindings(inject);
    // The presenter wakes inside the call and reaches this manager, already on its object.
    ScenePresenter_ = Utilities::Extends::SceneObjectExtensions::CreateComponent<Scene::ScenePresenter>(
        gameObject(), "ScenePresenter", &transform());
}

void Ui::SetupLifeCycle(Di::Scope& scope) {
    BaseManager::SetupLifeCycle(scope);
    scope.DontDestroy();
}

Ui::~Ui() = default;

}  // namespace Dravo::URP::Ui
