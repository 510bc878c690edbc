#pragma once

#include "framework/presentation/dialog/screens/IConfirm.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"

namespace Dravo::URP::DIalog {

// A confirmation showing a picture with its caption.
class ISpriteImage : public virtual IConfirm {
public:
    // Each null when the template has none.
    virtual ui::RawImage* Image() const = 0;
    virtual ui::RichText* ImageText() const = 0;
};

}  // namespace Dravo::URP::DIalog
