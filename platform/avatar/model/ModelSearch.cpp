/*
 * Walks an object tree recursively, each object before its children and each child's whole subtree
 * before the next sibling, which decides what counts as first.
 */
#include "platform/avatar/model/ModelSearch.h"

namespace avatar {

namespace {
void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    out.push_back(&object);
    for (const auto& child : object.children()) Collect(*child, out);
}
}  // namespace

engine::GameObject* ModelSearch::FindDeep(engine::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (const auto& child : root.children())
        if (engine::GameObject* found = FindDeep(*child, name)) return found;
    return nullptr;
}

SkinnedMesh* ModelSearch::FirstSkinnedMesh(engine::GameObject& root) {
    return root.GetComponentInChildren<SkinnedMesh>(true);
}

std::vector<engine::GameObject*> ModelSearch::FindAllActive(engine::GameObject& root, std::string_view name) {
    std::vector<engine::GameObject*> found;
    // Inactive objects are walked too and filtered out here one by one.
    for (engine::GameObject* object : Subtree(root))
        if (object != &root && object->activeInHierarchy() && object->name() == name) found.push_back(object);
    return found;
}

// The list is a snapshot of plain pointers with the root first: objects added later are not in it,
// and it keeps none of them alive.
std::vector<engine::GameObject*> ModelSearch::Subtree(engine::GameObject& root) {
    std::vector<engine::GameObject*> all;
    Collect(root, all);
    return all;
}

}  // namespace avatar
