#pragma once

#include <memory>

#include "framework/presentation/transition/ITransitioner.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/rendering/Texture.h"

namespace Dravo::URP::Transition {

// A masked UI graphic: its material's "_Range" is 1 minus the coverage, and it is hidden while
// nothing is covered. On its first frame it gives the material its mask texture ("_MaskTex") and
// its colour ("_Color").
class TransitionerImage : public ui::Graphic, public ITransitioner {
public:
    float Range() const override { return cutoutRange; }
    void SetRange(float value) override;
    void OnStartFadeIn() override {}
    void OnStartFadeOut() override {}
    void OnEndFadeIn() override {}
    void OnEndFadeOut() override {}

    // Set by the template.
    void SetMaskTexture(std::shared_ptr<const ui::Texture> texture) { maskTexture = std::move(texture); }

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<const ui::Texture> maskTexture;
    float cutoutRange = 0;
};

}  // namespace Dravo::URP::Transition
