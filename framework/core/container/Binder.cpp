#include "framework/core/container/Binder.h"

#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"

namespace Dravo::Di {

engine::Handle<engine::GameObject>& Binder::HeldRoot() {
    static engine::Handle<engine::GameObject> root;
    return root;
}

engine::GameObject& Binder::AutomaticFetchDontDestroyRootObject() {
    engine::Handle<engine::GameObject>& held = HeldRoot();
    if (engine::GameObject* root = held.Get()) return *root;
    engine::GameObject& root =
        engine::GameObject::Create(std::string(DontDestroyedManagerName) + std::string(ObjectNameSuffix));
    root.DontDestroyOnLoad();
    held = engine::Handle<engine::GameObject>(root);
    return root;
}

namespace {

// Type identity by address: one type_info per type in the program. Should a type ever have two,
// the exact search misses it and the general cast still finds the manager.
engine::Component* OwnExact(const engine::GameObject& object, const std::type_info& type) {
    for (const auto& held : object.components()) {
        engine::Component& component = *held;
        if (&typeid(component) == &type) return &component;
    }
    return nullptr;
}

}  // namespace

engine::Component* Binder::FindExact(const engine::GameObject& root, const std::type_info& type) {
    if (engine::Component* own = OwnExact(root, type)) return own;
    if (!root.activeInHierarchy()) return nullptr;
    for (const auto& child : root.children()) {
        if (engine::Component* found = FindExactBelow(*child, type)) return found;
    }
    return nullptr;
}

engine::Component* Binder::FindExactBelow(const engine::GameObject& object, const std::type_info& type) {
    if (!object.activeInHierarchy()) return nullptr;
    if (engine::Component* own = OwnExact(object, type)) return own;
    for (const auto& child : object.children()) {
        if (engine::Component* found = FindExactBelow(*child, type)) return found;
    }
    return nullptr;
}

engine::GameObject& Binder::MakeObject(const std::string& typeName, engine::GameObject& parent) {
    return engine::GameObject::Create(typeName + std::string(ObjectNameSuffix), &parent.transform());
}

void Binder::Discard(engine::GameObject& object) {
    // Switched off first: should the destroy have to wait for another one under way, no fetch
    // finds the object meanwhile.
    object.SetActive(false);
    engine::DestroyImmediate(&object);
}

}  // namespace Dravo::Di
