#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell::Boot {

// The boot scene (SceneInfo's Initialize) with its controller.
void Register(engine::Engine& engine);

}  // namespace Content::Shell::Boot
