#include "framework/core/utilities/SceneUtility.h"

#include "platform/engine/scenes/SceneManager.h"

namespace Dravo::Utilities {

bool SceneUtility::SingularLoadScene(std::string_view name) {
    auto& scenes = engine::SceneManager::Current();
    if (scenes.GetSceneByName(name).IsValid()) return false;
    // Nobody waits on the load: the scene simply joins the loaded ones.
    (void)scenes.LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    return true;
}

}  // namespace Dravo::Utilities
