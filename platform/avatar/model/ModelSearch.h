#pragma once

#include <string_view>
#include <vector>

#include "platform/avatar/model/SkinnedMesh.h"
#include "platform/engine/objects/GameObject.h"

namespace avatar {

// Searches of an instantiated model, depth first from (and including) the root, inactive
// objects included unless said otherwise.
struct ModelSearch {
    // The first object of that name, or null.
    static engine::GameObject* FindDeep(engine::GameObject& root, std::string_view name);
    // The first skinned mesh, or null.
    static SkinnedMesh* FirstSkinnedMesh(engine::GameObject& root);
    // Every active object of that name below the root (the root itself left out).
    static std::vector<engine::GameObject*> FindAllActive(engine::GameObject& root, std::string_view name);
    // The root and every object below it.
    static std::vector<engine::GameObject*> Subtree(engine::GameObject& root);
};

}  // namespace avatar
