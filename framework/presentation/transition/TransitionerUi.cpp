#include "framework/presentation/transition/TransitionerUi.h"

#include "platform/lang/Exceptions.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/rendering/Graphics.h"

namespace Dravo::URP::Transition {

void TransitionerUi::SetRange(float value) {
    cutoutRange = value;
    if (!mat || !rt) throw lang::NullReferenceException("the transition has no material or render texture");
    mat->SetFloat("_Range", value);
    ui::Graphics::Blit(texture, *rt, mat.get());
    // Switched off and on, the mask is rebuilt from the new texture.
    if (auto* mask = GetComponent<ui::Mask>()) {
        mask->SetEnabled(false);
        mask->SetEnabled(true);
    }
}

}  // namespace Dravo::URP::Transition
