/*
 * Ties the window's own overlay guard to the shared window buses: Awake creates the guard and
 * subscribes, and the handlers take or release it under the window's Guid.
 */
#include "framework/presentation/window/ModalWindow.h"

#include <algorithm>

#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/Do.h"
#include "platform/ui/core/Canvas.h"

namespace Dravo::URP::Window {

void ModalWindow::Awake() {
    // Goes first, because the base stores the bus that is read below.
    WindowPresenterBase::Awake();
    _overlayGuardService = std::make_unique<Guard::OverlayGuardService>(transform());
    auto& trigger = WindowEvent()->WindowTrigger();
    const WindowRef self = Self();
    // The buses carry the events of all windows, hence the comparison with self. The Guid is read
    // inside the handler because the handle is filled only in Start.
    auto hold = [this, self](const WindowRef& window) {
        // The disposable is dropped: the window releases by key when destroyed.
        if (window == self) _overlayGuardService->GuardService().Guard(Handle().Guid()).Detach();
        return rx::Return(rx::Unit{});
    };
    trigger.OnOpen().Before().Recieve(hold).AddTo(*this);
    trigger.OnCloseIn().Before().Recieve(hold).AddTo(*this);
    trigger.OnDestroyed()
        .ReceiveAsObservable()
        .Subscribe([this, self](const WindowRef& window) {
            if (window == self) _overlayGuardService->GuardService().Unguard(Handle().Guid());
        })
        .AddTo(*this);
}

rx::Observable<rx::Unit> ModalWindow::ChangeGuardSOrderAsObservable(std::int32_t order) {
    const WindowRef self = Self();
    return rx::NextFrame().Do([self, order](const rx::Unit&) {
        // An order of 1200 becomes 999 and -5 becomes 0. If the window was destroyed during the
        // frame, the step is skipped.
        if (WindowPresenterBase* window = self.Get())
            if (auto* canvas = window->GetComponent<ui::Canvas>())
                canvas->SetSortingOrder(std::clamp(order, MinSoringOrder, MaxSoringOrder));
    });
}

}  // namespace Dravo::URP::Window
