/*
 * Fills an opened item question with the frame's texts and an atlas picture, then closes the
 * screen and window once the screen publishes an answer. Each element bound here is required, so a
 * missing one throws out of OpenAction, and the base logs it and fails the opening stream.
 */
#include "framework/presentation/dialog/frames/ItemYesNoFrame.h"

#include "framework/presentation/dialog/detail/Bind.h"
#include "framework/presentation/dialog/detail/Required.h"
#include "platform/engine/resources/Resources.h"

namespace Common::Ui::Dialog {

using namespace Dravo::URP::DIalog;

void ItemYesNoFrame::OpenAction(IItemYesNo& frame) {
    auto& owner = frame.Disposables();
    detail::BindText(Title, &detail::Required(frame.Title(), "title label"), owner);
    detail::BindText(Message, &detail::Required(frame.Body(), "body label"), owner);
    const engine::Handle<ui::Image> image(&detail::Required(frame.Image(), "item image"));
    ImageIconName
        .Subscribe([image](const std::optional<std::string>& name) {
            auto* shown = image.Get();
            if (shown == nullptr) return;
            // Looked up again on each change of name rather than kept; without an atlas the
            // picture gets a null sprite.
            const engine::SpriteAtlas* atlas = engine::Resources::Current().LoadSpriteAtlas(ItemsAtlas);
            shown->SetSprite(atlas != nullptr ? atlas->GetSprite(name.value_or(std::string())) : nullptr);
        })
        .AddTo(owner);
    detail::BindText(ImageText, &detail::Required(frame.ImageText(), "image text label"), owner);
    detail::BindText(LabelRequired, &detail::Required(frame.TxtLabelRequired(), "required label"), owner);
    detail::BindText(TextRequiredNum, &detail::Required(frame.TxtRequiredNum(), "required number label"),
                     owner);
    detail::BindText(LabelPossessio, &detail::Required(frame.TxtLabelPossessio(), "owned label"), owner);
    detail::BindText(TextPossessionNum, &detail::Required(frame.TxtPossessionNum(), "owned number label"),
                     owner);
    detail::BindButtonText(OkButtonText, detail::Required(frame.OkButton(), "OK button"), owner);
    detail::BindButtonText(NoButtonText, detail::Required(frame.NoButton(), "No button"), owner);
    // Listens to the screen's answer rather than to the OK button, so that either choice closes;
    // the chain takes only the first value, so a second answer cannot start it again.
    CloseChainOn(frame.ClickSubject().AsObservable(), frame);
}

}  // namespace Common::Ui::Dialog
