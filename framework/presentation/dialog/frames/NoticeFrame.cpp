/*
 * Wires a notice's label and OK button when its screen opens, then starts a timer that presses the
 * same button, so a tap and the timeout share one closing path.
 */
#include "framework/presentation/dialog/frames/NoticeFrame.h"

#include <cstdint>

#include "framework/presentation/dialog/detail/Bind.h"
#include "framework/presentation/dialog/detail/Required.h"
#include "platform/rx/observables/Timer.h"

namespace Common::Ui::Dialog {

using namespace Dravo::URP::DIalog;

void NoticeFrame::OpenAction(IConfirm& frame) {
    ui::Button& ok = detail::Required(frame.OkButton(), "OK button");
    auto& owner = frame.Disposables();
    detail::BindText(Message, &detail::Required(frame.Body(), "body label"), owner);
    CloseChainOn(ok.OnClickAsObservable(), frame);
    // Ends with the screen, so a notice closed earlier presses nothing.
    const engine::Handle<ui::Button> button(ok);
    rx::Timer(AutoPressSeconds)
        .Subscribe([button](const std::int64_t&) {
            // The null test covers a button destroyed before the timer fires.
            if (auto* pressed = button.Get()) pressed->onClick().Invoke();
        })
        .AddTo(owner);
}

}  // namespace Common::Ui::Dialog
