/*
 * Narrows the shared bus of emptied windows to a single window by comparing each published handle
 * with the stored one.
 */
#include "framework/presentation/window/PresenterHelper.h"

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "platform/rx/operators/Where.h"

namespace Dravo::URP::Window {

rx::Observable<engine::Handle<WindowPresenterBase>> PresenterHelper::OnScreenAllDestroyed() const {
    // Copied so that the filter captures the handle and not this helper, which the window owns and
    // which may be gone before the stream is.
    const engine::Handle<WindowPresenterBase> base = _base;
    return Di::DiExtends::GetManager<Ui::Ui>(*this)
        .WindowEvent()
        ->WindowTrigger()
        .OnScreenAllDestroyed()
        .ReceiveAsObservable()
        .Where([base](const engine::Handle<WindowPresenterBase>& window) { return window == base; });
}

}  // namespace Dravo::URP::Window
