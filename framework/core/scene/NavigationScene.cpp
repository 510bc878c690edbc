/*
 * Reduces the stored path or name to a bare name and asks the engine for that scene on each call,
 * keeping no handle.
 */
#include "framework/core/scene/NavigationScene.h"

#include "framework/core/scene/SceneUtility.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Dravo::Procedure::Scene {

std::string NavigationScene::FileName() const {
    return name_ ? SceneUtility::FileName(*name_) : std::string();
}

engine::Scene NavigationScene::Scene() const {
    return engine::SceneManager::Current().GetSceneByName(FileName());
}

}  // namespace Dravo::Procedure::Scene
