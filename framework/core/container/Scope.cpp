/*
 * Carries out a manager's lifetime choice, either as a component on its object or as a place under
 * the persistent root.
 */
#include "framework/core/container/Scope.h"

#include "framework/core/container/BaseManager.h"
#include "framework/core/container/Container.h"
#include "framework/core/container/LiveActiveScene.h"
#include "framework/core/container/LiveNextActiveScene.h"
#include "platform/engine/objects/Transform.h"

namespace Dravo::Di {

namespace {

// Asking twice gives the same component, so its scene subscriptions are not doubled.
template <class T>
T* Reuse(engine::GameObject& object) {
    if (T* present = object.GetComponent<T>()) return present;
    return object.AddComponent<T>();
}

}  // namespace

Di::LiveActiveScene* Scope::LiveActiveScene() {
    return Reuse<Di::LiveActiveScene>(baseManager_.gameObject());
}

Di::LiveNextActiveScene* Scope::LiveNextActiveScene() {
    return Reuse<Di::LiveNextActiveScene>(baseManager_.gameObject());
}

// Moves the object only; a lifetime component added earlier stays and still destroys the manager
// with its scene.
void Scope::DontDestroy() {
    engine::Transform& root = Container::GetRootObject().transform();
    engine::Transform& own = baseManager_.transform();
    if (own.parent() != &root) own.SetParent(&root);
}

}  // namespace Dravo::Di
