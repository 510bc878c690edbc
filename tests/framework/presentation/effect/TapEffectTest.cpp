/*
 * Plays mouse presses into the running tap effect and counts the particles it emits. SetUp
 * registers a template made of the hook, its particle system and its camera, then initializes the
 * effect and finds the resulting particle system in the scene. From there the tests only change
 * input state and run frames, since the effect reacts during a frame and not at the moment the
 * state is set.
 */
#include <gtest/gtest.h>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/effect/Effect.h"
#include "framework/presentation/effect/TapEffect.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {
namespace {

namespace E = DravoExtarnal::Effect;

class TapEffectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::Current().SetSize(1000, 2000);
        // The hook template: the hook, its particle and a camera at z -10 showing a pixel per unit.
        RegisterTemplate("Hook/Effect", [](engine::GameObject& root) {
            auto* hook = root.AddComponent<E::TapEffect>();
            auto& particle = engine::GameObject::Create("TapParticle", &root.transform());
            hook->SetTapEffect(particle.AddComponent<ui::ParticleSystem>());
            auto& cameraObject = engine::GameObject::Create("EffectCamera", &root.transform());
            cameraObject.transform().SetPosition({0, 0, -10});
            auto* camera = cameraObject.AddComponent<ui::Camera>();
            // The orthographic size is half the visible height, so 1000 on a screen 2000 pixels
            // high gives one unit per pixel. The pointer at (600, 1200) is then 100 right of and
            // 200 above the centre, the position expected of the particle.
            camera->SetOrthographicSize(1000);
            hook->SetCamera(camera);
        });
        // The template must be registered before this call, because the particle system searched
        // for next exists only once the effect has been set up.
        E::Effect::Initialize();
        particle = engine::FindObjectOfType<ui::ParticleSystem>();
    }

    ui::ParticleSystem* particle = nullptr;
};

TEST_F(TapEffectTest, APressEmitsOneParticleWhereThePointerIsInItsFrame) {
    ASSERT_NE(particle, nullptr);
    auto& input = engine::Input::Current();
    input.SetMousePosition({600, 1200, 0});
    RunFrames(2);
    EXPECT_EQ(particle->emittedCount(), 0);
    input.SetMouseButton(0, true);
    RunFrames(1);
    EXPECT_EQ(particle->emittedCount(), 1);
    EXPECT_NEAR(particle->transform().position().x, 100, 1e-3);
    EXPECT_NEAR(particle->transform().position().y, 200, 1e-3);
    // Held down, then pressed with another button: nothing more.
    RunFrames(3);
    input.SetMouseButton(1, true);
    RunFrames(1);
    EXPECT_EQ(particle->emittedCount(), 1);
    // The release gets a frame of its own so that the following press is seen as a new one.
    // Setting the button up and down again within one frame would look like an unbroken hold.
    input.SetMouseButton(0, false);
    RunFrames(1);
    input.SetMouseButton(0, true);
    RunFrames(1);
    EXPECT_EQ(particle->emittedCount(), 2);
}

}  // namespace
}  // namespace qx::testing
