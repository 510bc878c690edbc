/*
 * Takes a keyed touch guard and has a timer release it under the same key.
 */
#include "devtools/samples/main/Guard.h"

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/guard/InputGuard.h"
#include "framework/presentation/ui/OverlayCanvas.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/observables/Timer.h"
#include "platform/ui/graphics/Image.h"

namespace Tutorial::Step2_Main_functions::InputGuard {

void Guard::Start() {
    auto& overlay = Dravo::Di::DiExtends::GetManager<Dravo::URP::Guard::InputGuard>(*this).OverlayGuard();
    // Detach lets the returned subscription go, so the guard is not tied to this component.
    overlay.GuardService().Guard(MoveSceneInputGuard).Detach();
    // The tint is optional: without a canvas or an image the touches are blocked all the same.
    if (auto* canvas = overlay.OverlayCanvas())
        if (auto* image = canvas->GetComponent<ui::Image>()) image->SetColor(engine::Color{0.5f, 0, 0, 0.3f});
    // The release is the manager's, not this component's: it comes even if the sample has gone.
    Dravo::URP::Guard::OverlayGuardService* service = &overlay;
    rx::Timer(Seconds).Subscribe([service](std::int64_t) { service->GuardService().Unguard(MoveSceneInputGuard); }).Detach();
}

}  // namespace Tutorial::Step2_Main_functions::InputGuard
