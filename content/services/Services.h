#pragma once

namespace engine {
class Engine;
}

namespace Content::Services {

// The purchase manager's hook template with placeholder settings, and the before-first-scene
// initialisers of the ads and push managers.
void Register(engine::Engine& engine);

}  // namespace Content::Services
