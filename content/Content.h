#pragma once

namespace engine {
class Engine;
}

namespace Content {

// The scene path the client boots into.
inline constexpr const char* BootScenePath = "Scenes/Boot.scene";

// Registers the static initialisers and every sample scene and template builder with the engine;
// call it once, before the engine boots.
void RegisterAll(engine::Engine& engine);

}  // namespace Content
