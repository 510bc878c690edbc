/*
 * Moves an image's alpha step by step while a fade flag is set. Start copies the image's colour
 * into the fields, and each step writes all four channels back from there, so a colour set on the
 * image in between is overwritten by the next step.
 */
#include "framework/core/timers/FadeController.h"

#include "platform/lang/Exceptions.h"

namespace Dravo::Utilities {

void FadeController::Start() {
    fadeImage_ = GetComponent<ui::Image>();
    const engine::Color color = FadeImage().color();
    red_ = color.r;
    green_ = color.g;
    blue_ = color.b;
    alfa_ = color.a;
}

void FadeController::Update() {
    // With both flags set the steps cancel out: 0.5 falls to 0.48, then returns to 0.5.
    if (isFadeIn_) StartFadeIn();
    if (isFadeOut_) StartFadeOut();
}

void FadeController::StartFadeIn() {
    ui::Image& image = FadeImage();
    image.SetEnabled(true);
    alfa_ -= fadeSpeed_;
    SetAlpha();
    if (alfa_ <= 0) {
        isFadeIn_ = false;
        image.SetEnabled(false);
    }
}

void FadeController::StartFadeOut() {
    FadeImage().SetEnabled(true);
    alfa_ += fadeSpeed_;
    SetAlpha();
    if (alfa_ >= 1) isFadeOut_ = false;
}

void FadeController::SetAlpha() { FadeImage().SetColor({red_, green_, blue_, alfa_}); }

ui::Image& FadeController::FadeImage() const {
    ui::Image* image = fadeImage_.Get();
    if (image == nullptr) throw lang::NullReferenceException("FadeController: no image on its object");
    return *image;
}

}  // namespace Dravo::Utilities
