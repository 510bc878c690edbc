#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/events/Connection.h"
#include "platform/engine/objects/BlockPool.h"
#include "platform/engine/objects/DestroyNotice.h"
#include "platform/lang/LifeToken.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// Base of everything attached to a scene object. The object owns its components; others hold
// raw pointers for the moment or Handle<T> across frames.
//
// Lifecycle, driven by the engine on the main thread:
//   Awake      once, the first time the object is active in the hierarchy (inside AddComponent
//              when it already is); the component is findable on its object while Awake runs.
//   OnEnable   after Awake, and whenever the component becomes enabled on an active object.
//   Start      once, at the start step of the first frame in which it is enabled and active,
//              before its first Update (never inside AddComponent).
//   Update, LateUpdate   every frame while enabled and active, after Start (for a component that
//              overrides them; see below).
//   OnDisable  when it stops being enabled-and-active, including just before its destruction.
//   OnDestroy  when destroyed, if Awake ran; then its destroy listeners, then its disposables.
// An exception thrown by a lifecycle call is logged as an error and the engine goes on.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // From the engine's block pool: lists rebuilt from scratch make and free thousands a frame.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block) noexcept { BlockPool::Release(block); }
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* block, std::align_val_t alignment) noexcept { ::operator delete(block, alignment); }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    std::int32_t GetInstanceID() const { return instanceId_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Binds a subscription to this component's lifetime: disposed right after its OnDestroy (at
    // once if it has been destroyed already). `std::move(d).AddTo(component)` lands here.
    void AddDisposable(rx::Disposable disposable) { notice_.AddDisposable(std::move(disposable)); }
    // Called once when the component is destroyed (at once if it already has been).
    Connection AddDestroyListener(std::function<void()> listener) {
        return notice_.Connect(std::move(listener));
    }
    // One unit, then completion, when the component is destroyed (at once if it already has been).
    rx::Observable<rx::Unit> OnDestroyAsObservable() { return DestroyNotice::AsObservable(notice_, life_.Watch()); }

    // Destroy requested or under way.
    bool isDestroyPending() const { return destroyPending_ || destroying_; }

    const lang::LifeToken& lifeToken() const { return life_; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class GameObject;

    // Overridable, but private so that no override calls them: a call that reaches one of these
    // tells the engine the component has none of its own, and the engine calls it no more. A
    // component with neither leaves the frame's walk after its first frame, so a frame costs what
    // the components that update cost, however many objects a list holds.
    virtual void Update() { updates_ = false; }
    virtual void LateUpdate() { lateUpdates_ = false; }

    static constexpr std::uint32_t kNoSlot = static_cast<std::uint32_t>(-1);

    GameObject* gameObject_ = nullptr;
    std::int32_t instanceId_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroying_ = false;
    bool updates_ = true;      // until its Update is found to be the base's
    bool lateUpdates_ = true;  // likewise LateUpdate
    std::uint32_t slot_ = kNoSlot;       // index in the engine's update list
    std::uint32_t startSlot_ = kNoSlot;  // index in its list of those waiting for Start
    DestroyNotice notice_;
    lang::LifeToken life_{std::allocator_arg, PoolAllocator<char>()};
};

}  // namespace engine

// Completes the component lookups declared above.
#include "platform/engine/objects/GameObject.h"
