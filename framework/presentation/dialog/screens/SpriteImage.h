#pragma once

#include "framework/presentation/dialog/screens/Confirm.h"
#include "framework/presentation/dialog/screens/ISpriteImage.h"
#include "platform/engine/objects/Handle.h"

namespace Dravo::URP::DIalog {

// A confirmation with a picture and its caption.
class SpriteImage : public Confirm, public virtual ISpriteImage {
public:
    ui::RawImage* Image() const override { return _rawImage.Get(); }
    ui::RichText* ImageText() const override { return _imageText.Get(); }

    // Set by the template.
    void SetImage(ui::RawImage* image) { _rawImage = image; }
    void SetImageText(ui::RichText* label) { _imageText = label; }

private:
    engine::Handle<ui::RawImage> _rawImage;
    engine::Handle<ui::RichText> _imageText;
};

}  // namespace Dravo::URP::DIalog
