/*
 * Binds the input screen's labels and both button captions to the frame's texts, and starts the
 * close chain on OK alone.
 */
#include "framework/presentation/dialog/frames/InputFrame.h"

#include "framework/presentation/dialog/detail/Bind.h"
#include "framework/presentation/dialog/detail/Required.h"

namespace Common::Ui::Dialog {

using namespace Dravo::URP::DIalog;

void InputFrame::OpenAction(IInput& frame) {
    auto& owner = frame.Disposables();
    ui::Button& ok = detail::Required(frame.OkButton(), "OK button");
    // Required turns a missing label into a failed opening, where BindText alone would silently
    // skip it.
    detail::BindText(Title, &detail::Required(frame.Title(), "title label"), owner);
    detail::BindText(Message, &detail::Required(frame.Body(), "body label"), owner);
    detail::BindButtonText(OkButtonText, ok, owner);
    detail::BindButtonText(NoButtonText, detail::Required(frame.NoButton(), "No button"), owner);
    CloseChainOn(ok.OnClickAsObservable(), frame);
}

}  // namespace Common::Ui::Dialog
