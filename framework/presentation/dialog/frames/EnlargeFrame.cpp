/*
 * Binds an opened enlarged-picture screen to the frame's texts and title switch, adjusts the guard
 * order of a modal window, and lets the OK tap start the close chain.
 */
#include "framework/presentation/dialog/frames/EnlargeFrame.h"

#include "framework/presentation/dialog/detail/Bind.h"
#include "framework/presentation/dialog/detail/Required.h"
#include "framework/presentation/window/ModalWindow.h"

namespace Common::Ui::Dialog {

using namespace Dravo::URP::DIalog;

void EnlargeFrame::OpenAction(IEnlarge& frame) {
    auto& owner = frame.Disposables();
    // The base opens the window before the screen, so the handle is normally set by now; a null or
    // non-modal window fails the cast and its order is left alone.
    if (auto* modal = dynamic_cast<Dravo::URP::Window::ModalWindow*>(WindowPresenter().Get()))
        modal->ChangeGuardSOrderAsObservable(GuardSortingOrder)
            .Subscribe([](const rx::Unit&) {})
            .AddTo(owner);
    const engine::Handle<IEnlarge> screen(&frame);
    TitleActive
        .Subscribe([screen](const bool& active) {
            if (auto* enlarge = screen.Get()) enlarge->TitleActive(active);
        })
        .AddTo(owner);
    ui::Button& ok = detail::Required(frame.OkButton(), "OK button");
    detail::BindText(Title, frame.Title(), owner);
    detail::BindText(Message, frame.Body(), owner);
    detail::BindButtonText(ButtonText, ok, owner);
    CloseChainOn(ok.OnClickAsObservable(), frame);
}

}  // namespace Common::Ui::Dialog
