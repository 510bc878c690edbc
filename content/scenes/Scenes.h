#pragma once

namespace engine {
class Engine;
}

namespace Content::Scenes {

// Registers every scene of SceneInfo that no screen's content has registered yet, each with an
// empty builder, so that a move to any of them loads. Call it after the screens' own content.
void Register(engine::Engine& engine);

}  // namespace Content::Scenes
