/*
 * Walks SceneInfo's paths and fills only the gaps, so a builder registered earlier is kept and a
 * repeated call changes nothing.
 */
#include "content/scenes/Scenes.h"

#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Content::Scenes {

void Register(engine::Engine& engine) {
    for (const std::string& path : SceneInfo::SceneNames())
        if (!engine.Scenes().IsRegistered(path)) engine.Scenes().Register(path, [](engine::Scene) {});
}

}  // namespace Content::Scenes
