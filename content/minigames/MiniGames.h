#pragma once

namespace engine {
class Engine;
}

namespace Content::MiniGames {

// The mini-games' scenes and templates.
void Register(engine::Engine& engine);

}  // namespace Content::MiniGames
