/*
 * Keeps the scene records and carries out queued loads and unloads. A request only appends to the
 * pending list, stamped with the next frame; ProcessDue later takes out what is due and completes
 * it in request order. Records are owned through pointers in a map keyed by handle, so a reference
 * to one survives the adding of others, while the loaded list, the active scene and the scene
 * being built are plain handles into that map. Builders, object callbacks and listeners can call
 * back in at many points, so state is updated before they run and lists are copied before being
 * walked.
 */
#include "platform/engine/scenes/SceneManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/lang/Exceptions.h"

namespace engine {

namespace {
// A throwing listener must not leave a load or unload half done: the rest of it still runs.
template <typename... Params, typename... Args>
void Announce(const char* running, Event<Params...>& event, Args&&... args) {
    try {
        event.Emit(std::forward<Args>(args)...);
    } catch (...) {
        Debug::LogException(std::current_exception(), running);
    }
}
}  // namespace

// Handles are given out in order from 1, so "Untitled" is 1, the persistent scene 2 and the
// staging area 3; the first scene loaded gets 4. Only "Untitled" enters the loaded list, which
// keeps the other two out of lookups by name, path or index.
SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    Record& untitled = Make("Untitled", "", State::Loaded);
    loaded_.push_back(untitled.Handle);
    active_ = untitled.Handle;
    persistent_ = Make(std::string(PersistentSceneName), "", State::Persistent).Handle;
    Record& staging = Make("", "", State::Staging);
    staging.Awake = false;  // templates are built here, asleep, before they are placed
    staging_ = staging.Handle;
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() { return Engine::Current().Scenes(); }

SceneManager::Record* SceneManager::Find(std::int32_t handle) const {
    const auto it = records_.find(handle);
    return it == records_.end() ? nullptr : it->second.get();
}

// Serves the Scene getters, which can be called with no engine running; every handle then reads as
// having no record.
const SceneManager::Record* SceneManager::RecordOf(std::int32_t handle) {
    Engine* running = Engine::TryCurrent();
    return running != nullptr ? running->Scenes().Find(handle) : nullptr;
}

// Handles only count up, so a number kept from a forgotten scene cannot come to mean a newer one.
// 0 is never given out and stands for no scene.
SceneManager::Record& SceneManager::Make(std::string name, std::string path, State state) {
    auto record = std::make_unique<Record>();
    record->Handle = nextHandle_++;
    record->Name = std::move(name);
    record->Path = std::move(path);
    record->Status = state;
    Record& ref = *record;
    records_.emplace(ref.Handle, std::move(record));
    return ref;
}

// The folders are cut first, so a dot in a folder name does no harm, and only the last extension
// goes: "Scenes/Boot.scene" becomes "Boot.scene", then "Boot", while "a.b.scene" gives "a.b".
std::string SceneManager::FileName(std::string_view path) {
    const auto slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = file.rfind('.');
    if (dot != std::string_view::npos) file = file.substr(0, dot);
    return std::string(file);
}

void SceneManager::Register(std::string path, Builder builder) {
    if (!path.ends_with(Extension))
        throw lang::ArgumentException("A scene path ends with " + std::string(Extension) + ": " + path);
    if (std::any_of(registry_.begin(), registry_.end(), [&](const Entry& e) { return e.Path == path; }))
        throw lang::ArgumentException("Scene registered twice: " + path);
    // Taken before the path is moved into the entry on the next line.
    std::string name = FileName(path);
    registry_.push_back({std::move(path), std::move(name), std::move(builder)});
}

// An exact path wins over any name. Names need not be unique: with "A/Boot.scene" and
// "B/Boot.scene" registered, "Boot" finds the one registered first. The pointer leads into a
// vector, so it must not be kept across a Register.
const SceneManager::Entry* SceneManager::Lookup(std::string_view nameOrPath) const {
    for (const Entry& e : registry_)
        if (e.Path == nameOrPath) return &e;
    for (const Entry& e : registry_)
        if (e.Name == nameOrPath) return &e;
    return nullptr;
}

bool SceneManager::IsRegistered(std::string_view nameOrPath) const { return Lookup(nameOrPath) != nullptr; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath,
                                                             LoadSceneMode mode) {
    const Entry* entry = Lookup(nameOrPath);
    if (entry == nullptr) {
        Debug::LogError("Scene '" + std::string(nameOrPath) + "' couldn't be loaded: it is not registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // Stores the path, not the entry pointer, because a later Register may move the entries. A
    // request made in frame 5 is due in frame 6.
    pending_.push_back({true, entry->Path, mode, 0, engine_.clock().FrameCount + 1, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view nameOrPath) {
    const Scene byPath = GetSceneByPath(nameOrPath);
    // No match by path or name leaves an invalid scene, which the overload below answers with an
    // operation already done.
    return UnloadSceneAsync(byPath.IsValid() ? byPath : GetSceneByName(nameOrPath));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    auto operation = std::make_shared<AsyncOperation>();
    const Record* record = Find(scene.handle());
    // The persistent scene and the staging area also end here, since neither has the Loaded state,
    // so they cannot be unloaded by request.
    if (record == nullptr || record->Status != State::Loaded) {
        operation->Complete();
        return operation;
    }
    // Counts the loaded scenes with no unload queued. With A and B loaded and an unload of B
    // waiting, the count is 1, so a request to unload A is refused even though two scenes are
    // still loaded. Queued loads are not counted.
    const auto staying = std::count_if(loaded_.begin(), loaded_.end(), [&](std::int32_t h) {
        return std::none_of(pending_.begin(), pending_.end(),
                            [h](const Pending& p) { return !p.Load && p.Target == h; });
    });
    if (staying <= 1) {
        Debug::LogError("Unloading the last loaded scene is not supported: '" + record->Name + "'");
        return nullptr;
    }
    pending_.push_back(
        {false, "", LoadSceneMode::Single, record->Handle, engine_.clock().FrameCount + 1, operation});
    return operation;
}

Scene SceneManager::GetActiveScene() const { return Scene(active_); }

bool SceneManager::SetActiveScene(Scene scene) {
    const Record* record = Find(scene.handle());
    if (record == nullptr || record->Status != State::Loaded) return false;
    // Choosing the scene that is already active succeeds without an event.
    if (active_ == scene.handle()) return true;
    const Scene previous(active_);
    // Changed before the event, so a listener that asks for the active scene gets the new one.
    active_ = scene.handle();
    Announce("a listener of the active-scene change", activeSceneChanged_, previous, scene);
    return true;
}

// Searches in load order, so the earliest loaded wins among scenes of the same name. The
// persistent scene is not searched.
Scene SceneManager::GetSceneByName(std::string_view name) const {
    for (std::int32_t h : loaded_)
        if (Find(h)->Name == name) return Scene(h);
    return {};
}

Scene SceneManager::GetSceneByPath(std::string_view path) const {
    for (std::int32_t h : loaded_)
        if (Find(h)->Path == path) return Scene(h);
    return {};
}

Scene SceneManager::GetSceneAt(std::int32_t index) const {
    if (index < 0 || index >= sceneCount())
        throw lang::ArgumentOutOfRangeException("GetSceneAt: no scene at that index");
    return Scene(loaded_[static_cast<std::size_t>(index)]);
}

// Walks with an explicit stack. Roots and children are pushed in reverse so that they come off in
// their own order: for roots A and B, B is pushed first and A is visited first, followed by all of
// A's descendants, then B.
std::vector<GameObject*> SceneManager::AllObjects(bool includeInactive) const {
    std::vector<GameObject*> all;
    std::vector<std::int32_t> scenes = loaded_;
    scenes.push_back(persistent_);
    for (std::int32_t h : scenes) {
        std::vector<GameObject*> stack;
        const auto& roots = Find(h)->Roots;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // Skipping an object here skips its whole subtree, as its children are never pushed.
            if (!includeInactive && !o->activeInHierarchy()) continue;
            all.push_back(o);
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
    return all;
}

std::int32_t SceneManager::CreationScene() const { return building_ != 0 ? building_ : active_; }

bool SceneManager::IsAwake(std::int32_t handle) const {
    const Record* record = Find(handle);
    return record != nullptr && record->Awake;
}

ObjectList& SceneManager::Roots(std::int32_t handle) {
    return Find(handle)->Roots;
}

void SceneManager::ProcessDue(std::int64_t frame) {
    // Requests made while these complete are due next frame and stay queued.
    std::vector<Pending> due;
    // Due requests are moved out before any is completed, because completing one runs code that
    // may append to pending_ and invalidate an iterator into it. At frame 6, entries due in 6
    // leave and those due in 7 stay, both in request order.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->DueFrame <= frame) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) {
        if (p.Load) {
            CompleteLoad(p);
        } else {
            CompleteUnload(p);
        }
    }
}

void SceneManager::CompleteLoad(Pending& pending) {
    // Found for any queued load, since only registered paths are queued and entries are never
    // removed.
    const Entry* entry = Lookup(pending.Path);
    Builder build = entry->Build;  // the registry may grow during the build
    Record& record = Make(entry->Name, entry->Path, State::Loaded);
    record.Awake = false;
    // Listed as loaded before the build, so the builder can already find the scene or make it
    // active.
    loaded_.push_back(record.Handle);
    const Scene scene(record.Handle);

    const std::int32_t outer = building_;
    // Parentless objects made from here on go to this scene. The old value is put back even after
    // a throwing builder, or later objects would keep landing here.
    building_ = record.Handle;
    try {
        if (build) build(scene);
    } catch (...) {
        // What the builder made stays; the load completes as for any scene.
        Debug::LogException(std::current_exception(), "the builder of scene '" + pending.Path + "'");
    }
    building_ = outer;

    // Read after the build: if the builder has already made this scene active, SetActiveScene
    // announced it, and the comparison below prevents a second event.
    const Scene previousActive(active_);
    if (pending.Mode == LoadSceneMode::Single) {
        // Switched before the others unload, so parentless objects created during their teardown
        // go to the new scene rather than to one being emptied.
        active_ = record.Handle;
        // A copy, because Unload erases from loaded_.
        const std::vector<std::int32_t> others = loaded_;
        for (std::int32_t h : others)
            if (h != record.Handle) Unload(*Find(h));
        engine_.sceneLoadTime_ = engine_.clock().Time;
    }

    record.Awake = true;
    // Waking an object may destroy other roots or add new ones, so the walk uses handles collected
    // beforehand and passes over those that no longer give an object.
    std::vector<Handle<GameObject>> roots;
    for (const auto& root : record.Roots) roots.emplace_back(root.get());
    for (const auto& root : roots)
        if (GameObject* o = root.Get()) o->Refresh();

    if (pending.Mode == LoadSceneMode::Single && previousActive != scene)
        Announce("a listener of the active-scene change", activeSceneChanged_, previousActive, scene);
    Announce("a listener of a scene load", sceneLoaded_, scene, pending.Mode);
    pending.Operation->Complete();
}

void SceneManager::CompleteUnload(Pending& pending) {
    Record* record = Find(pending.Target);
    // The scene may have gone since the request, for instance through a single-mode load completed
    // earlier in this step or a second unload of it. The operation still completes, so its
    // callbacks run.
    if (record == nullptr || record->Status != State::Loaded) {
        pending.Operation->Complete();
        return;
    }
    const Scene previousActive(active_);
    if (active_ == record->Handle) {
        // Picks the earliest loaded scene that remains: with 4, 5 and 6 loaded and 4 active,
        // unloading 4 makes 5 active. This precedes the destruction, so objects created during it
        // do not go into the dying scene.
        const auto other =
            std::find_if(loaded_.begin(), loaded_.end(), [&](std::int32_t h) { return h != record->Handle; });
        active_ = other != loaded_.end() ? *other : 0;
    }
    const bool activeChanged = previousActive.handle() != active_;
    const std::int32_t handle = record->Handle;
    std::erase(loaded_, handle);
    DestroyScene(*record);
    record->Status = State::Unloaded;
    if (activeChanged)
        Announce("a listener of the active-scene change", activeSceneChanged_, previousActive, Scene(active_));
    Announce("a listener of a scene unload", sceneUnloaded_, Scene(handle));
    Forget(handle);
    pending.Operation->Complete();
}

// Used by a single-mode load, which has already moved the active scene, so no successor is chosen
// here.
void SceneManager::Unload(Record& record) {
    const std::int32_t handle = record.Handle;
    std::erase(loaded_, handle);
    DestroyScene(record);
    record.Status = State::Unloaded;
    Announce("a listener of a scene unload", sceneUnloaded_, Scene(handle));
    Forget(handle);
}

void SceneManager::Forget(std::int32_t handle) {
    // An unloaded scene keeps its name for comparisons made around its unload; only the latest
    // few are kept, so that a long session of loads holds a bounded number of records. A handle
    // older than that reads as an invalid scene with no name.
    unloaded_.push_back(handle);
    // With a limit of 16, the seventeenth unload drops the oldest handle.
    while (unloaded_.size() > KeptUnloadedScenes) {
        const Record* record = Find(unloaded_.front());
        if (record != nullptr && record->Status == State::Unloaded && record->Roots.empty())
            records_.erase(unloaded_.front());
        unloaded_.pop_front();
    }
}

// Takes the front root afresh each time, since destroying one may remove or add others.
void SceneManager::DestroyScene(Record& record) {
    while (!record.Roots.empty()) {
        GameObject* front = record.Roots.front().get();
        engine_.DestroyImmediate(*front);
        // The same object still in front means the call did not remove it; without this check the
        // loop would never end.
        if (!record.Roots.empty() && record.Roots.front().get() == front) {
            Debug::LogError("Scene '" + record.Name + "': an object could not be destroyed with its scene");
            break;
        }
    }
}

// Empties the loaded scenes first, then the persistent one, then the staging area. Requests still
// queued are dropped without completing, so their callbacks do not run.
void SceneManager::DestroyAll() {
    const std::vector<std::int32_t> scenes = loaded_;
    for (std::int32_t h : scenes) DestroyScene(*Find(h));
    DestroyScene(*Find(persistent_));
    DestroyScene(*Find(staging_));
    pending_.clear();
}

}  // namespace engine
