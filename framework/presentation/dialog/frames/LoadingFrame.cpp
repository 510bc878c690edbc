/*
 * Advances a loading screen's Amount on each update while the screen lives, and closes the window
 * after the screen has closed.
 */
#include "framework/presentation/dialog/frames/LoadingFrame.h"

#include <cstdint>

#include "platform/rx/observables/EveryUpdate.h"

namespace Common::Ui::Dialog {

using namespace Dravo::URP::DIalog;

void LoadingFrame::OpenAction(ILoading& frame) {
    const engine::Handle<ILoading> screen(&frame);
    rx::EveryUpdate()
        .Subscribe([screen](const std::int64_t&) {
            auto* loading = screen.Get();
            if (loading == nullptr) return;
            auto& amount = loading->Amount();
            // The test comes before the step, so a value of exactly 1 still becomes 1.02, and the
            // next update sets it to 0.
            amount.SetValue(amount.Value() <= 1.0f ? amount.Value() + Step : 0.0f);
        })
        .AddTo(frame.Disposables());
    CloseWindowOnClosed(frame);
}

}  // namespace Common::Ui::Dialog
