#pragma once

namespace engine {
class Engine;
}

namespace Content::Scenes {

// Registers every scene of SceneInfo under its path, each with an empty builder for now, so that a
// move to any of them loads. The screens' own content replaces a builder as each screen is made.
void Register(engine::Engine& engine);

}  // namespace Content::Scenes
