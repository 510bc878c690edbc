/*
 * Replaces a shared camera handle at the start of each screen's initialisation. Subclasses supply
 * the template and the static handle that other code reads.
 */
#include "game/kit/chrome/ChromeCameraBox.h"

#include "game/kit/chrome/SceneChrome.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"

namespace Selvora::Scripts::Scene::Box {

void ChromeCameraBox::Hook(lang::Object, Dravo::Di::BaseManager& manager) {
    SceneChrome::Service(manager)
        .InitializeSequence()
        .DoBefore()
        .AsObservable()
        .Subscribe([this](const NavigationArgument&) {
            // Cleared first, so a missing template leaves the handle null instead of pointing at
            // the previous screen's camera.
            Current() = nullptr;
            const engine::Template* source = CameraTemplate();
            if (source == nullptr) {
                engine::Debug::LogWarning(name() + ": no camera template");
                return;
            }
            engine::GameObject& made = engine::Instantiate(*source);
            Current() = made.GetComponentInChildren<ui::Camera>(true);
        })
        .AddTo(*this);
}

}  // namespace Selvora::Scripts::Scene::Box
