/*
 * Binds the question's texts to its screen and relays the screen's answer into Result. The answer
 * passes through Do into Result first, and the same stream then drives the closing chain, whose
 * callback completes Result.
 */
#include "framework/presentation/dialog/frames/YesNoFrame.h"

#include <memory>

#include "framework/presentation/dialog/detail/Bind.h"
#include "framework/presentation/dialog/detail/Required.h"
#include "platform/rx/operators/Do.h"

namespace Common::Ui::Dialog {

using namespace Dravo::URP::DIalog;

void YesNoFrame::OpenAction(IYesNo& frame) {
    auto& owner = frame.Disposables();
    detail::BindText(Title, &detail::Required(frame.Title(), "title label"), owner);
    detail::BindText(Message, &detail::Required(frame.Body(), "body label"), owner);
    const engine::Handle<ui::RichText> precautions(
        &detail::Required(frame.Precautions(), "precautions label"));
    // Subscribed by hand because the label's whole object is switched as well: absent text and ""
    // both hide it.
    Precautions
        .Subscribe([precautions](const std::optional<std::string>& text) {
            auto* label = precautions.Get();
            if (label == nullptr) return;
            label->gameObject().SetActive(text.has_value() && !text->empty());
            label->SetText(text.value_or(std::string()));
        })
        .AddTo(owner);
    detail::BindButtonText(OkButtonText, detail::Required(frame.OkButton(), "OK button"), owner);
    detail::BindButtonText(NoButtonText, detail::Required(frame.NoButton(), "No button"), owner);

    // The callbacks hold the frame itself, so Result still exists when the answer and the
    // completion arrive.
    auto self = std::static_pointer_cast<YesNoFrame>(shared_from_this());
    auto answer = frame.ClickSubject().AsObservable().Do(
        [self](const YesNoEnum& value) { self->Result.OnNext(value); });
    // An AsyncSubject emits its kept value only on completion, so without this callback
    // subscribers would get no answer.
    CloseChainOn(answer, frame, [self] { self->Result.OnCompleted(); });
}

}  // namespace Common::Ui::Dialog
