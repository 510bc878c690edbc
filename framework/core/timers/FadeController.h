#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/graphics/Image.h"

namespace Dravo::Utilities {

// Fades the image on its own object by a fixed alpha step per frame: a fade-in lowers the alpha
// to 0 and hides the image, a fade-out raises it to 1 and leaves the image shown, covering what
// lies below. Alpha is not clamped, so a finished fade may stop just past 0 or 1. Single-precision
// steps of 0.02 take 51 frames from one end to the other: 50 of them fall just short.
class FadeController : public engine::Component {
public:
    // One fade-in step: shows the image, lowers alfa by fadeSpeed, applies the colour; at or below
    // 0 it clears isFadeIn and hides the image.
    void StartFadeIn();
    // One fade-out step: shows the image, raises alfa by fadeSpeed, applies the colour; at or above
    // 1 it clears isFadeOut.
    void StartFadeOut();
    // Applies (red, green, blue, alfa) to the image.
    void SetAlpha();

    float FadeSpeed() const { return fadeSpeed_; }
    void SetFadeSpeed(float fadeSpeed) { fadeSpeed_ = fadeSpeed; }
    float Alfa() const { return alfa_; }
    void SetAlfa(float alfa) { alfa_ = alfa; }
    bool IsFadeIn() const { return isFadeIn_; }
    void SetIsFadeIn(bool isFadeIn) { isFadeIn_ = isFadeIn; }
    bool IsFadeOut() const { return isFadeOut_; }
    void SetIsFadeOut(bool isFadeOut) { isFadeOut_ = isFadeOut; }

protected:
    // Takes the image on this object and its colour.
    void Start() override;
    // A fade-in step, then a fade-out step, for each flag that is set.
    void Update() override;

private:
    ui::Image& FadeImage() const;

    float fadeSpeed_ = 0.02F;
    float red_ = 0;
    float green_ = 0;
    float blue_ = 0;
    float alfa_ = 0;
    bool isFadeOut_ = false;
    bool isFadeIn_ = false;
    engine::Handle<ui::Image> fadeImage_;
};

}  // namespace Dravo::Utilities
