/*
 * Subscribes to the frame loop when hooked and, in a frame where button 0 goes down, moves the
 * particle system to the pointer and emits one particle.
 */
#include "framework/presentation/effect/TapEffect.h"

#include "framework/presentation/effect/Effect.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/objects/Transform.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "platform/rx/operators/Where.h"

namespace DravoExtarnal::Effect {

void TapEffect::Hook(lang::Object /*present*/, Dravo::Di::BaseManager& manager) {
    // Belongs in the Effect manager's template only.
    if (dynamic_cast<Effect*>(&manager) == nullptr)
        throw lang::InvalidCastException("TapEffect hooks the Effect manager");
    // AddTo ties the subscription to this hook, so the captured this is not called after the hook
    // has gone.
    rx::EveryUpdate()
        .Where([](std::int64_t) { return engine::Input::Current().GetMouseButtonDown(0); })
        .Subscribe([this](std::int64_t) { Emit(); })
        .AddTo(*this);
}

void TapEffect::Emit() {
    ui::ParticleSystem* effect = _tapEffect.Get();
    ui::Camera* camera = _camera.Get();
    if (effect == nullptr || camera == nullptr) return;
    // With forward (0, 0, 1), a pointer at (200, 300, 0) gives (200, 300, 10): z is the distance
    // from the camera.
    const engine::Vector3 point =
        engine::Input::Current().mousePosition() + camera->transform().forward() * 10;
    effect->transform().SetPosition(camera->ScreenToWorldPoint(point));
    effect->Emit(1);
}

}  // namespace DravoExtarnal::Effect
