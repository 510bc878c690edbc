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
