/*
 * Builds scene objects, keeps them in their tree and works out which are active. An object is
 * owned by its parent's child list or, as a root, by its scene's root list; parent_ and
 * sceneHandle_ say which, so they must agree with the list that holds it. Changes of activity or
 * place end in Refresh(), which first recomputes the flags of the whole subtree and then lets the
 * engine sync the affected components. Lifecycle calls may destroy things, hence the handles held
 * across them.
 */
#include "platform/engine/objects/GameObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/lang/Exceptions.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// The transform goes in as the first component, and the object is handed to its owning list before
// ids are drawn. The reference returned stays good after the move because only the unique_ptr
// moves, not the object.
GameObject& GameObject::Make(Engine& engine, std::string name, GameObject* parent, std::int32_t sceneHandle) {
    std::unique_ptr<GameObject> made(new GameObject(engine, std::move(name)));
    GameObject& object = *made;
    std::unique_ptr<Transform> transform(new Transform());
    Transform& placed = *transform;
    transform->gameObject_ = &object;
    transform->awoken_ = true;  // a transform has no lifecycle of its own
    object.transform_ = transform.get();
    // Most objects carry two or three components besides their transform: one block, not three.
    object.components_.reserve(4);
    object.components_.push_back(std::move(transform));
    object.sceneHandle_ = sceneHandle;
    if (parent != nullptr) {
        object.parent_ = parent;
        // A parent in a template holds a few children: one block rather than growing 1, 2, 4.
        if (parent->children_.capacity() == 0) parent->children_.reserve(4);
        parent->children_.push_back(std::move(made));
    } else {
        engine.Scenes().Roots(sceneHandle).push_back(std::move(made));
    }
    // Ids once in place, where the engine finds the object should its ids wrap.
    object.instanceId_ = engine.AllocateId();
    placed.instanceId_ = engine.AllocateId();
    // A new object has only its transform, which has no lifecycle: nothing to wake yet.
    object.activeInHierarchy_ = object.activeSelf_ && object.ParentActive();
    return object;
}

// A child takes its engine and scene from the parent; without a parent the object becomes a root
// of the current creation scene.
GameObject& GameObject::Create(std::string name, Transform* parent) {
    if (parent != nullptr) {
        GameObject& p = parent->gameObject();
        return Make(*p.engine_, std::move(name), &p, p.sceneHandle_);
    }
    Engine& engine = Engine::Current();
    return Make(engine, std::move(name), nullptr, engine.Scenes().CreationScene());
}

GameObject& GameObject::Create(std::string name, Scene scene) {
    Engine& engine = Engine::Current();
    if (!scene.isLoaded()) throw lang::ArgumentException("GameObject::Create: the scene is not loaded");
    return Make(engine, std::move(name), nullptr, scene.handle());
}

// A plain name matches at any depth. With a slash, "A/B/C" looks for a root named "A" and asks its
// transform for "B/C"; if that fails or the result is inactive, the search goes on to the next
// root named "A".
GameObject* GameObject::Find(std::string_view name) {
    Engine& engine = Engine::Current();
    const auto slash = name.find('/');
    for (GameObject* o : engine.Scenes().AllObjects(false)) {
        if (slash == std::string_view::npos) {
            if (o->name_ == name) return o;
        } else if (o->parent_ == nullptr && o->name_ == name.substr(0, slash)) {
            Transform* t = o->transform().Find(name.substr(slash + 1));
            if (t != nullptr && t->gameObject().activeInHierarchy_) return &t->gameObject();
        }
    }
    return nullptr;
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

// Changes only the object's own flag. Under an inactive parent, Refresh() then finds no change in
// the hierarchy and syncs nothing.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Refresh();
}

// Roots only, since a child's scene is that of its parent. A root already in the persistent scene
// stays where it is, keeping its place among the roots.
void GameObject::DontDestroyOnLoad() {
    if (parent_ != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: '" + name_ + "'");
        return;
    }
    const std::int32_t persistent = engine_->Scenes().persistentScene().handle();
    if (sceneHandle_ != persistent) MoveToSceneRoot(persistent);
}

bool GameObject::CanAdd() const {
    if (!isDestroyPending()) return true;
    Debug::LogWarning("AddComponent refused: '" + name_ + "' is being destroyed");
    return false;
}

void GameObject::RefuseDuplicate() const {
    Debug::LogWarning("AddComponent refused: '" + name_ + "' already has a component of that type");
}

void GameObject::ReportConstructionFailure(const std::exception_ptr& error) const {
    Debug::LogException(error, "AddComponent failed on '" + name_ + "'");
}

// Owner, list entry, id and registration are all in place before Sync, which can run Awake, and
// Awake may look the component up. It may also destroy it, so the result is read back through a
// handle and can be null.
Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    c.instanceId_ = engine_->AllocateId();
    engine_->Register(c);
    const Handle<Component> alive(c);
    engine_->Sync(c);
    return alive.Get();
}

// For a root, the scene stands in for the parent: it counts as active once the scene is awake.
bool GameObject::ParentActive() const {
    return parent_ != nullptr ? parent_->activeInHierarchy_ : engine_->Scenes().IsAwake(sceneHandle_);
}

void GameObject::Refresh() {
    // A lifecycle call may refresh another object inside this one: each refresh borrows its own
    // buffer from the engine, which keeps their capacity across refreshes.
    auto& spare = engine_->spareComponentLists_;
    std::vector<Handle<Component>> affected;
    if (!spare.empty()) {
        affected = std::move(spare.back());
        spare.pop_back();
    }
    // Hands the buffer back on every way out, exceptions included. clear() keeps the capacity,
    // which is the point of the spare list.
    struct GiveBack {
        std::vector<std::vector<Handle<Component>>>& spare;
        std::vector<Handle<Component>>& list;
        ~GiveBack() {
            list.clear();
            spare.push_back(std::move(list));
        }
    } giveBack{spare, affected};
    // All flags are settled before the first Sync, so a lifecycle call sees the whole subtree in
    // its new state. A component destroyed by an earlier call in the loop gives a null handle and
    // is skipped.
    RecomputeActive(ParentActive(), affected);
    for (const auto& h : affected)
        if (Component* c = h.Get()) engine_->Sync(*c);
}

// Collects components only from objects whose state flips, parents before children. Switching off
// a parent with one active and one inactive child lists the components of the parent and the
// active child; the other was off already. The transform is left out because it has no lifecycle.
void GameObject::RecomputeActive(bool parentActive, std::vector<Handle<Component>>& affected) {
    const bool now = parentActive && activeSelf_ && !destroying_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        for (const auto& c : components_)
            if (c.get() != transform_) affected.emplace_back(c.get());
    }
    for (const auto& child : children_) child->RecomputeActive(now, affected);
}

// Keeps a subtree in one scene, which Siblings() and ParentActive() rely on once an object is a
// root.
void GameObject::SetSceneRecursive(std::int32_t sceneHandle) {
    sceneHandle_ = sceneHandle;
    for (const auto& child : children_) child->SetSceneRecursive(sceneHandle);
}

// Starts at the parent, so an object is not its own descendant.
bool GameObject::IsDescendantOf(const GameObject& other) const {
    for (const GameObject* p = parent_; p != nullptr; p = p->parent_)
        if (p == &other) return true;
    return false;
}

ObjectList& GameObject::Siblings() const {
    return parent_ != nullptr ? parent_->children_ : engine_->Scenes().Roots(sceneHandle_);
}

// Call it while parent_ and sceneHandle_ still name the current owner, as Siblings() picks the
// list from them; the object must be in that list. The pointer is moved out before the erase,
// which would otherwise destroy the object.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = Siblings();
    const auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    return owned;
}

// Detaching comes first because it needs the old parent and scene. Refresh() comes last, since
// activity now depends on the new scene instead of the old parent.
void GameObject::MoveToSceneRoot(std::int32_t sceneHandle) {
    std::unique_ptr<GameObject> owned = DetachFromOwner();
    parent_ = nullptr;
    SetSceneRecursive(sceneHandle);
    engine_->Scenes().Roots(sceneHandle).push_back(std::move(owned));
    Refresh();
}

// Appends each object before its descendants: A with children B and C, where B holds D, gives A,
// B, D, C. The flag starts false for the caller to use.
void GameObject::CollectSubtree(std::vector<std::pair<GameObject*, bool>>& out) {
    out.emplace_back(this, false);
    // Siblings load together rather than each after the last one's subtree.
    for (const auto& child : children_) __builtin_prefetch(child.get());
    for (const auto& child : children_) child->CollectSubtree(out);
}

}  // namespace engine
