/*
 * Fills an opened picture screen from the frame's reactive texts and texture, and hands the OK tap
 * to the base's close chain.
 */
#include "framework/presentation/dialog/frames/ImageFrame.h"

#include "framework/presentation/dialog/detail/Bind.h"
#include "framework/presentation/dialog/detail/Required.h"

namespace Common::Ui::Dialog {

using namespace Dravo::URP::DIalog;

void ImageFrame::OpenAction(ISpriteImage& frame) {
    auto& owner = frame.Disposables();
    ui::Button& ok = detail::Required(frame.OkButton(), "OK button");
    detail::BindText(Title, frame.Title(), owner);
    detail::BindText(Message, frame.Body(), owner);
    detail::BindButtonText(ButtonText, ok, owner);
    // BindText skips null labels itself, but the texture is bound by hand and needs its own check.
    if (auto* picture = frame.Image()) {
        const engine::Handle<ui::RawImage> target(picture);
        Image
            .Subscribe([target](const std::shared_ptr<const ui::Texture>& texture) {
                // A texture set after the picture is destroyed finds a null handle and is dropped.
                if (auto* shown = target.Get()) shown->SetTexture(texture);
            })
            .AddTo(owner);
    }
    detail::BindText(ImageTitle, frame.ImageText(), owner);
    CloseChainOn(ok.OnClickAsObservable(), frame);
}

}  // namespace Common::Ui::Dialog
