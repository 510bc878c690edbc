/*
 * Binds an opened confirmation screen to the frame's reactive texts and hands the OK tap to the
 * base's close chain.
 */
#include "framework/presentation/dialog/frames/ConfirmFrame.h"

#include "framework/presentation/dialog/detail/Bind.h"
#include "framework/presentation/dialog/detail/Required.h"

namespace Common::Ui::Dialog {

using namespace Dravo::URP::DIalog;

void ConfirmFrame::OpenAction(IConfirm& frame) {
    // Checked before any binding, so a template without the button fails the opening with nothing
    // subscribed here.
    ui::Button& ok = detail::Required(frame.OkButton(), "OK button");
    auto& owner = frame.Disposables();
    detail::BindText(Title, frame.Title(), owner);
    detail::BindText(Message, frame.Body(), owner);
    detail::BindButtonText(ButtonText, ok, owner);
    CloseChainOn(ok.OnClickAsObservable(), frame);
}

}  // namespace Common::Ui::Dialog
