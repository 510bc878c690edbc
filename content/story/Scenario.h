#pragma once

namespace engine {
class Engine;
}

namespace Content::Scenario {

// The scenario manager's hook template (the engine's four objects, both registrars, the starter,
// the file manager, the loading view, the over-UI canvas) and its initialisers.
void Register(engine::Engine& engine);

}  // namespace Content::Scenario
