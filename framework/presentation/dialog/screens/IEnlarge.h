#pragma once

#include "framework/presentation/dialog/screens/IConfirm.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/widgets/Button.h"

namespace Common::Ui::Dialog {

// The enlarged picture: the caller fills the picture and wires the sound button.
class IEnlarge : public virtual Dravo::URP::DIalog::IConfirm {
public:
    // Each null when the template has none.
    virtual ui::RawImage* Image() const = 0;
    virtual ui::Button* SoundButton() const = 0;
    // Shows or hides the title object.
    virtual void TitleActive(bool active) = 0;
};

}  // namespace Common::Ui::Dialog
