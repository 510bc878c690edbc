#pragma once

namespace engine {
class Engine;
}

namespace Content::Shell {

// The game shell's templates: the scene chrome (Chrome.h) and the panels, rows and widgets the
// screens are assembled from (Panels.h, RewardPanels.h). Call it once, before the engine boots.
void Register(engine::Engine& engine);

}  // namespace Content::Shell
