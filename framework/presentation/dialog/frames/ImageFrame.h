#pragma once

#include <memory>

#include "framework/presentation/dialog/frames/DialogFrameBase.h"
#include "framework/presentation/dialog/screens/ISpriteImage.h"
#include "platform/ui/rendering/Texture.h"

namespace Common::Ui::Dialog {

// A picture with its caption (the acquired costume): OK closes the screen, then the window. Title,
// body, picture and caption labels are optional.
class ImageFrame : public DialogFrameBase<Dravo::URP::DIalog::ISpriteImage> {
public:
    using DialogFrameBase::DialogFrameBase;

    ReactiveText Title{std::nullopt};
    ReactiveText Message{std::nullopt};
    ReactiveText ButtonText{std::nullopt};
    // May arrive after opening; shown when it does.
    rx::ReactiveProperty<std::shared_ptr<const ui::Texture>> Image{nullptr};
    ReactiveText ImageTitle{std::nullopt};

protected:
    void OpenAction(Dravo::URP::DIalog::ISpriteImage& frame) override;
};

}  // namespace Common::Ui::Dialog
