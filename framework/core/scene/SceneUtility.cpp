/*
 * Classifies and shortens scene names by the scene manager's own rules.
 */
#include "framework/core/scene/SceneUtility.h"

#include "platform/engine/scenes/SceneManager.h"

namespace Dravo::Procedure::Scene {

bool SceneUtility::IsScenePath(std::string_view str) {
    // The extension may stand anywhere in the text.
    return str.find(engine::SceneManager::Extension) != std::string_view::npos;
}

std::string SceneUtility::FileName(std::string_view path) { return engine::SceneManager::FileName(path); }

}  // namespace Dravo::Procedure::Scene
