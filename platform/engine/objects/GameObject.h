#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/objects/BlockPool.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/scenes/Scene.h"
#include "platform/lang/LifeToken.h"

namespace engine {

class Engine;
class Transform;

// A component type T that sets `static constexpr bool DisallowMultiple = true;` is refused by an
// object that already holds a T (a component of a type derived from T counts).
template <typename T>
concept DisallowsMultiple = requires {
    requires T::DisallowMultiple;
};

// A scene object. Root objects are owned by their scene, others by their parent; destroying an
// object destroys its children with it. Everything here is main-thread only.
class GameObject {
public:
    // A new active object under `parent`, or at the root of the scene being built (during a scene
    // build) or else of the active scene.
    static GameObject& Create(std::string name = "New Game Object", Transform* parent = nullptr);
    static GameObject& Create(std::string name, Scene scene);
    // The first active object of that name in the loaded scenes and the persistent scene, depth
    // first; a name with '/' is a path from a root object.
    static GameObject* Find(std::string_view name);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // From the engine's block pool, as components are.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block) noexcept { BlockPool::Release(block); }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    std::int32_t layer() const { return layer_; }
    void SetLayer(std::int32_t layer) { layer_ = layer; }

    // Unique among live objects and components of the engine.
    std::int32_t GetInstanceID() const { return instanceId_; }

    Transform& transform() const { return *transform_; }
    Scene scene() const;

    // Moves this root object into the persistent scene, which no scene load unloads. An object
    // with a parent stays where it is (a warning is logged).
    void DontDestroyOnLoad();

    // Adds a T built from `args`. Awake and OnEnable run inside the call when the object is
    // active. Returns null, after logging why, when the object is being destroyed, when T forbids
    // a second instance and one is present, when T's constructor throws, or when the new
    // component was destroyed by its own Awake or OnEnable.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    // First component of type T (or derived from T), in the order added; the Transform is first.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // This object, then its descendants depth first, first match; inactive objects are skipped
    // unless `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // The components in the order added (the Transform first) and the child objects in order, for
    // searches that compare types themselves instead of casting each component.
    std::span<const std::unique_ptr<Component>> components() const { return components_; }
    std::span<const std::unique_ptr<GameObject>> children() const { return children_; }

    // Binds a subscription to this object's lifetime: disposed once the object is destroyed, after
    // its components' OnDestroy (at once if it has been destroyed already).
    void AddDisposable(rx::Disposable disposable) { notice_.AddDisposable(std::move(disposable)); }
    // Called once when the object is destroyed, after its components' OnDestroy.
    Connection AddDestroyListener(std::function<void()> listener) {
        return notice_.Connect(std::move(listener));
    }
    // One unit, then completion, when the object is destroyed (at once if it already has been).
    rx::Observable<rx::Unit> OnDestroyAsObservable() { return DestroyNotice::AsObservable(notice_, life_.Watch()); }

    bool isDestroyPending() const { return destroyPending_ || destroying_; }

    const lang::LifeToken& lifeToken() const { return life_; }

private:
    friend class Engine;
    friend class SceneManager;
    friend class Transform;
    friend class Component;

    GameObject(Engine& engine, std::string name);

    static GameObject& Make(Engine& engine, std::string name, GameObject* parent, std::int32_t sceneHandle);
    bool CanAdd() const;
    void RefuseDuplicate() const;
    void ReportConstructionFailure(const std::exception_ptr& error) const;
    Component* Attach(std::unique_ptr<Component> component);

    bool ParentActive() const;
    // Recomputes activeInHierarchy below this object and runs the lifecycle calls the changes
    // call for, in depth-first order.
    void Refresh();
    void RecomputeActive(bool parentActive, std::vector<Handle<Component>>& affected);
    void SetSceneRecursive(std::int32_t sceneHandle);
    bool IsDescendantOf(const GameObject& other) const;
    ObjectList& Siblings() const;
    std::unique_ptr<GameObject> DetachFromOwner();
    void MoveToSceneRoot(std::int32_t sceneHandle);
    void CollectSubtree(std::vector<std::pair<GameObject*, bool>>& out);

    Engine* engine_;
    std::string name_;
    std::int32_t instanceId_ = 0;
    std::int32_t layer_ = 0;
    std::int32_t sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>> components_;
    ObjectList children_;
    DestroyNotice notice_;
    lang::LifeToken life_{std::allocator_arg, PoolAllocator<char>()};
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes component types");
    static_assert(!std::is_same_v<T, Transform>, "every object has its one Transform already");
    if (!CanAdd()) return nullptr;
    if constexpr (DisallowsMultiple<T>) {
        if (GetComponent<T>() != nullptr) {
            RefuseDuplicate();
            return nullptr;
        }
    }
    std::unique_ptr<T> made;
    try {
        made = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
        ReportConstructionFailure(std::current_exception());
        return nullptr;
    }
    T* raw = made.get();
    return Attach(std::move(made)) ? raw : nullptr;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (const auto& child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!includeInactive && !o->activeInHierarchy_) continue;
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
