/*
 * Keeps the overlay above the app-wide input guard and holds that guard while the overlay lives.
 * Two kinds of handler listen on the shared window buses: raise answers the events of every
 * window, hold only the overlay's own. Destruction disposes the hold.
 */
#include "framework/presentation/window/Overlay.h"

#include <algorithm>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/guard/InputGuard.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/Do.h"
#include "platform/ui/core/Canvas.h"

namespace Dravo::URP::Window {

void Overlay::Awake() {
    WindowPresenterBase::Awake();
    auto& trigger = WindowEvent()->WindowTrigger();
    const WindowRef self = Self();
    // There is no comparison with self here, as another window's opening can move the guard's
    // canvas too. The order is read one frame later: a guard at 40 puts the overlay at 41.
    auto raise = [self](const WindowRef&) {
        return rx::NextFrame().Do([self](const rx::Unit&) {
            // The overlay may have been destroyed during the frame waited.
            WindowPresenterBase* overlay = self.Get();
            if (overlay == nullptr) return;
            auto* guardCanvas =
                Di::DiExtends::GetManager<Guard::InputGuard>(*overlay).OverlayGuard().OverlayCanvas();
            auto* canvas = overlay->GetComponent<ui::Canvas>();
            if (guardCanvas == nullptr || canvas == nullptr) return;
            canvas->SetSortingOrder(
                std::clamp(guardCanvas->SortingOrder() + AddSortOrder, MinSoringOrder, MaxSoringOrder));
        });
    };
    auto hold = [this, self](const WindowRef& window) {
        if (window == self) Hold();
        return rx::Return(rx::Unit{});
    };
    trigger.OnOpen().Before().Recieve(raise).AddTo(*this);
    trigger.OnCloseIn().Before().Recieve(raise).AddTo(*this);
    trigger.OnOpen().Before().Recieve(hold).AddTo(*this);
    trigger.OnCloseIn().Before().Recieve(hold).AddTo(*this);
    trigger.OnDestroyed()
        .ReceiveAsObservable()
        .Subscribe([this, self](const WindowRef& window) {
            if (window == self) hold_.Dispose();
        })
        .AddTo(*this);
}

void Overlay::Hold() {
    // OnOpen takes the hold; a later OnCloseIn finds it still live and returns, so one Dispose is
    // enough to release it.
    if (!hold_.IsDisposed()) return;
    hold_ = Di::DiExtends::GetManager<Guard::InputGuard>(*this).OverlayGuard().GuardService().Guard(
        Handle().Guid());
}

}  // namespace Dravo::URP::Window
