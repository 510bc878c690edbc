#include "framework/presentation/transition/TransitionerImage.h"

namespace Dravo::URP::Transition {

void TransitionerImage::Awake() {
    // A graphic always draws with some material; one the template did not give is its own.
    if (!material()) SetMaterial(std::make_shared<ui::Material>("Default UI Material"));
}

void TransitionerImage::Start() {
    material()->SetTexture("_MaskTex", maskTexture);
    material()->SetColor("_Color", color());
}

void TransitionerImage::SetRange(float value) {
    cutoutRange = value;
    SetEnabled(true);
    material()->SetFloat("_Range", 1 - value);
    if (value <= 0) SetEnabled(false);
}

}  // namespace Dravo::URP::Transition
