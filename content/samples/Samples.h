#pragma once

namespace engine {
class Engine;
}

namespace Content::Samples {

// The sample scenes: "Scenes/Boot.scene", whose controller leaves for the sample scene on the
// start-up navigation, and "Scenes/Sample.scene", whose controller goes back on arrival.
inline constexpr const char* BootScenePath = "Scenes/Boot.scene";
inline constexpr const char* SampleScenePath = "Scenes/Sample.scene";

// Registers both scenes with the engine's scene builders; call it once, before the engine boots
// into BootScenePath. Scene flow itself comes from its own before-first-scene initialiser.
void Register(engine::Engine& engine);

}  // namespace Content::Samples
