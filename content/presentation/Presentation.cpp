/*
 * Supplies two builder functions that furnish a root object they are given, one for the screen
 * fade and one for tap feedback. Neither makes its own root or keeps a reference to what it
 * builds, so everything hangs off that root. Register ties the builders to their template paths
 * and queues the effect manager's initialiser for the phase before the first scene load.
 */
#include "content/presentation/Presentation.h"

#include <memory>

#include "framework/presentation/effect/Effect.h"
#include "framework/presentation/effect/TapEffect.h"
#include "framework/presentation/transition/Transitioner.h"
#include "framework/presentation/transition/TransitionerImage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/camera/Camera.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/effects/ParticleSystem.h"
#include "platform/ui/rendering/Material.h"
#include "platform/ui/rendering/Texture.h"

namespace Content::Presentation {

namespace {

// Above every window and dialog, whose orders stay within 0..999.
constexpr std::int32_t FadeSortingOrder = 1000;

void FadeCanvas(engine::GameObject& root) {
    auto* canvas = root.AddComponent<ui::Canvas>();
    canvas->SetSortingOrder(FadeSortingOrder);
    // While it covers anything, the fade also catches the fingers meant for what lies below.
    root.AddComponent<ui::GraphicRaycaster>();
    auto* image = root.AddComponent<Dravo::URP::Transition::TransitionerImage>();
    image->SetColor(engine::Color::black());
    image->SetMaterial(std::make_shared<ui::Material>("Fade"));
    image->SetMaskTexture(std::make_shared<ui::Texture>("FadeMask"));
    // A range of 0 is the uncovered state, so a newly made fade hides nothing until a transition
    // raises it.
    root.AddComponent<Dravo::URP::Transition::Transitioner>()->SetCutoutRange(0);
}

// The particle and the camera are children of the hook's root, so the pointers handed to the hook
// refer to objects in its own tree.
void EffectHook(engine::GameObject& root) {
    auto* hook = root.AddComponent<DravoExtarnal::Effect::TapEffect>();
    auto& particle = engine::GameObject::Create("TapParticle", &root.transform());
    hook->SetTapEffect(particle.AddComponent<ui::ParticleSystem>());
    auto& cameraObject = engine::GameObject::Create("TapEffectCamera", &root.transform());
    // Set back along z, so that the camera does not share a point with the particle, which keeps
    // its default position.
    cameraObject.transform().SetPosition({0, 0, -10});
    hook->SetCamera(cameraObject.AddComponent<ui::Camera>());
}

}  // namespace

void Register(engine::Engine& engine) {
    engine.Resources().RegisterTemplate("UI/Transition/FadeCanvas", FadeCanvas);
    engine.Resources().RegisterTemplate("Hook/Effect", EffectHook);
    engine.AddInitializer(engine::InitializerPhase::BeforeSceneLoad,
                          &DravoExtarnal::Effect::Effect::Initialize);
}

}  // namespace Content::Presentation
