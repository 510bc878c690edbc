#include "content/Content.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Content {

void RegisterAll(engine::Engine& engine) {
    // The boot scene is empty: everything it shows is made by its controller once the game's
    // scenes are registered beside it.
    if (!engine.Scenes().IsRegistered(BootScenePath)) {
        engine.Scenes().Register(BootScenePath, [](engine::Scene) {});
    }
}

}  // namespace Content
