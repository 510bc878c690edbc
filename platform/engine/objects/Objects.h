#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scenes/SceneManager.h"

// The engine's object operations as free functions of the running engine. Null arguments are
// ignored.
//
// Destroy is deferred to the end of the current frame: until then the target is still found by
// every lookup and its handles read it. DestroyImmediate destroys at once (when called while
// another destroy is running, right after that one). Destroying an object destroys its children:
// first OnDisable for each enabled, awake component of the subtree (depth first, in component
// order), then, object by object depth first, OnDestroy for each awake component followed by its
// destroy listeners and disposables, then the object's own listeners and disposables; then the
// whole subtree is freed and every handle to it reads null.
namespace engine {

inline void Destroy(GameObject* object) {
    if (object != nullptr) Engine::Current().Destroy(*object);
}
inline void Destroy(Component* component) {
    if (component != nullptr) Engine::Current().Destroy(*component);
}
// After `delaySeconds` of scaled time (at the end of the frame in which it has passed).
inline void Destroy(GameObject* object, double delaySeconds) {
    if (object != nullptr) Engine::Current().Destroy(*object, delaySeconds);
}
inline void DestroyImmediate(GameObject* object) {
    if (object != nullptr) Engine::Current().DestroyImmediate(*object);
}
inline void DestroyImmediate(Component* component) {
    if (component != nullptr) Engine::Current().DestroyImmediate(*component);
}

inline GameObject& Instantiate(const Template& source, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return Engine::Current().Instantiate(source, parent, worldPositionStays);
}

// Whether the root of `source` as stored carries a T (built asleep and discarded, see
// Engine::Inspect): what a caller checks before it changes anything for an instance.
template <typename T>
bool TemplateRootHas(const Template& source) {
    bool has = false;
    Engine::Current().Inspect(source, [&](const GameObject& root) { has = root.GetComponent<T>() != nullptr; });
    return has;
}

// Components of type T on the objects of the loaded scenes and the persistent scene (active
// objects only unless `includeInactive`), scene by scene in load order, depth first.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (GameObject* o : Engine::Current().Scenes().AllObjects(includeInactive))
        for (T* t : o->GetComponents<T>()) found.push_back(t);
    return found;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* o : Engine::Current().Scenes().AllObjects(includeInactive))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
