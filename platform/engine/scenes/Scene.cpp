/*
 * Answers questions about a scene by looking its handle up in the running engine on each call. A
 * Scene holds no state but that number, so with no engine or no record the getters fall back to
 * false, an empty string, zero or an empty list.
 */
#include "platform/engine/scenes/Scene.h"

#include "platform/engine/scenes/SceneManager.h"

namespace engine {

namespace {
// Gives name() and path() something lasting to return by reference.
const std::string kEmpty;
}

// An unloaded scene stays valid while its record is kept; the staging area does not count as a
// scene.
bool Scene::IsValid() const {
    const auto* record = SceneManager::RecordOf(handle_);
    return record != nullptr && record->Status != SceneManager::State::Staging;
}

const std::string& Scene::name() const {
    const auto* record = SceneManager::RecordOf(handle_);
    return record != nullptr ? record->Name : kEmpty;
}

const std::string& Scene::path() const {
    const auto* record = SceneManager::RecordOf(handle_);
    return record != nullptr ? record->Path : kEmpty;
}

bool Scene::isLoaded() const {
    const auto* record = SceneManager::RecordOf(handle_);
    return record != nullptr && (record->Status == SceneManager::State::Loaded ||
                                 record->Status == SceneManager::State::Persistent);
}

std::int32_t Scene::rootCount() const {
    const auto* record = SceneManager::RecordOf(handle_);
    return record != nullptr ? static_cast<std::int32_t>(record->Roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (const auto* record = SceneManager::RecordOf(handle_))
        for (const auto& root : record->Roots) roots.push_back(root.get());
    return roots;
}

}  // namespace engine
