#pragma once

#include "framework/core/hook/Hooker.h"
#include "game/kit/chrome/SceneChrome.h"
#include "platform/engine/resources/Template.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace engine {
class GameObject;
}

namespace Selvora::Scripts::Scene::Box {

// The header or footer of each screen: in the initialise sequence's Do phase of every move, once
// an account exists on this device ("UserUid" stored) and the scene has one, it is made from the
// template in the scene that has just become active, drawn by the screen's header-and-footer
// camera, and its Initialize stream is what the phase waits for. It goes with its scene.
class ChromeBarBox : public Dravo::Hook::Hooker {
public:
    void Hook(lang::Object present, Dravo::Di::BaseManager& manager) override;

protected:
    ChromeBarBox() = default;
    virtual const engine::Template* BarTemplate() const = 0;
    virtual bool Enabled(const NavigationArgument& argument) const = 0;
    // The bar component's Initialize on the made object; a template without one completes at once.
    virtual rx::Observable<rx::Unit> Initialize(engine::GameObject& made, const NavigationArgument& argument) = 0;
};

}  // namespace Selvora::Scripts::Scene::Box
