#pragma once

#include <memory>

#include "framework/presentation/transition/ITransitioner.h"
#include "platform/engine/objects/Component.h"
#include "platform/ui/rendering/Material.h"
#include "platform/ui/rendering/RenderTexture.h"
#include "platform/ui/rendering/Texture.h"

namespace Dravo::URP::Transition {

// A render-texture mask: each coverage is written to the material's "_Range", the texture is
// rendered into the render texture through it, and the mask on this object is rebuilt.
class TransitionerUi : public engine::Component, public ITransitioner {
public:
    float Range() const override { return cutoutRange; }
    // Throws lang::NullReferenceException when the template gave no material or render texture.
    void SetRange(float value) override;
    void OnStartFadeIn() override {}
    void OnStartFadeOut() override {}
    void OnEndFadeIn() override {}
    void OnEndFadeOut() override {}

    // Set by the template.
    void SetMaterial(std::shared_ptr<ui::Material> material) { mat = std::move(material); }
    void SetRenderTexture(std::shared_ptr<ui::RenderTexture> target) { rt = std::move(target); }
    void SetTexture(std::shared_ptr<const ui::Texture> source) { texture = std::move(source); }

private:
    float cutoutRange = 0;
    std::shared_ptr<ui::Material> mat;
    std::shared_ptr<ui::RenderTexture> rt;
    std::shared_ptr<const ui::Texture> texture;
};

}  // namespace Dravo::URP::Transition
