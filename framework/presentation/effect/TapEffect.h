#pragma once

#include "framework/core/hook/Hooker.h"
#include "platform/engine/objects/Handle.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/effects/ParticleSystem.h"

namespace DravoExtarnal::Effect {

// A hook of the Effect manager: one particle at every press of the primary pointer button, where
// the pointer is, in the frame of the press.
class TapEffect : public Dravo::Hook::Hooker {
public:
    void Hook(lang::Object present, Dravo::Di::BaseManager& manager) override;

    // Set by the hook template.
    void SetTapEffect(ui::ParticleSystem* effect) { _tapEffect = effect; }
    void SetCamera(ui::Camera* camera) { _camera = camera; }

private:
    void Emit();

    engine::Handle<ui::ParticleSystem> _tapEffect;
    engine::Handle<ui::Camera> _camera;
};

}  // namespace DravoExtarnal::Effect
