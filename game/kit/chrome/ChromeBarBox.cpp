/*
 * Builds a bar for the entered scene as part of its initialisation. Hook holds the shared steps,
 * while subclasses supply the template, the scene test and the start of the made bar. A move that
 * gets no bar still returns a completed stream, so the sequence goes on.
 */
#include "game/kit/chrome/ChromeBarBox.h"

#include "game/data/shared/PrefKey.h"
#include "game/kit/chrome/HeadFootCameraBox.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Return.h"
#include "platform/ui/core/Canvas.h"

namespace Selvora::Scripts::Scene::Box {

void ChromeBarBox::Hook(lang::Object, Dravo::Di::BaseManager& manager) {
    SceneChrome::Service(manager)
        .InitializeSequence()
        .Do()
        .Recieve([this](const NavigationArgument& argument) -> rx::Observable<rx::Unit> {
            if (!engine::PlayerPrefs::HasKey(Settings::PrefKey::UserUid) || !Enabled(argument))
                return rx::Return(rx::Unit{});
            const engine::Template* source = BarTemplate();
            if (source == nullptr) {
                engine::Debug::LogWarning(name() + ": no template");
                return rx::Return(rx::Unit{});
            }
            engine::GameObject& made = engine::Instantiate(*source);
            // The camera is made anew for each move, so the canvas is given it here, before
            // Initialize runs.
            if (auto* canvas = made.GetComponentInChildren<ui::Canvas>(true))
                canvas->SetWorldCamera(HeadFootCameraBox::HeadFootCamera());
            return Initialize(made, argument);
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Scene::Box
