#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/events/Event.h"
#include "platform/engine/objects/BlockPool.h"
#include "platform/engine/scenes/AsyncOperation.h"
#include "platform/engine/scenes/LoadSceneMode.h"
#include "platform/engine/scenes/Scene.h"

namespace engine {

class Engine;
class GameObject;

// Scenes of the running engine: a registry of scene builders, the loaded scenes in load order,
// the active scene, and the persistent scene of objects kept across loads.
//
// The engine starts with one empty loaded scene, "Untitled" (path ""), so that objects made before
// the first load have a home; a single-mode load unloads it like any other.
//
// Loads and unloads are asynchronous: a request made in frame n (or before the first frame, n = 0)
// completes at the scene step of frame n + 1. Completing a load: the builder makes the scene's
// objects (inactive until the build ends: no Awake runs during it), in single mode the new scene
// becomes active and every other loaded scene unloads, the new objects wake (Awake, OnEnable),
// then activeSceneChanged (single mode), sceneLoaded and the operation's callbacks. Completing an
// unload: the scene's objects are destroyed at once (OnDisable, OnDestroy), the first remaining
// loaded scene becomes active if the unloaded one was, then activeSceneChanged, sceneUnloaded and
// the callbacks.
class SceneManager {
public:
    // Makes the objects of a scene; objects created without a parent during the call go into it.
    using Builder = std::function<void(Scene scene)>;
    static constexpr std::string_view Extension = ".scene";
    static constexpr std::string_view PersistentSceneName = "DontDestroyOnLoad";

    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();

    // `path` ends with Extension, e.g. "Scenes/Boot.scene"; the scene's name is its file name
    // without folders and extension ("Boot"). Throws lang::ArgumentException for a path without
    // the extension or one registered already.
    void Register(std::string path, Builder builder);
    bool IsRegistered(std::string_view nameOrPath) const;
    // "Scenes/Boot.scene" -> "Boot".
    static std::string FileName(std::string_view path);

    // Null, after logging an error, for a scene that is not registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // A scene that is not loaded gives an operation that is done at once. Unloading the last
    // loaded scene is refused: null, after logging an error.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view nameOrPath);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);

    Scene GetActiveScene() const;
    // False (nothing changes) for a scene that is not loaded.
    bool SetActiveScene(Scene scene);
    // Loaded scenes only; an invalid Scene when none matches.
    Scene GetSceneByName(std::string_view name) const;
    Scene GetSceneByPath(std::string_view path) const;
    std::int32_t sceneCount() const { return static_cast<std::int32_t>(loaded_.size()); }
    Scene GetSceneAt(std::int32_t index) const;
    Scene persistentScene() const { return Scene(persistent_); }

    Event<Scene, LoadSceneMode>& sceneLoaded() { return sceneLoaded_; }
    Event<Scene>& sceneUnloaded() { return sceneUnloaded_; }
    // (previous active scene, new active scene)
    Event<Scene, Scene>& activeSceneChanged() { return activeSceneChanged_; }

    // Every object of the loaded scenes and then the persistent scene, depth first.
    std::vector<GameObject*> AllObjects(bool includeInactive) const;
    // Scenes the manager keeps a record of: the loaded ones, the persistent one, the staging area
    // for templates and the latest KeptUnloadedScenes unloaded ones (older ones are forgotten:
    // their handles read as invalid scenes without a name).
    static constexpr std::size_t KeptUnloadedScenes = 16;
    std::size_t recordCount() const { return records_.size(); }

private:
    friend class Engine;
    friend class GameObject;
    friend class Scene;
    friend class Transform;

    enum class State { Loaded, Unloaded, Persistent, Staging };
    struct Record {
        std::int32_t Handle = 0;
        std::string Name;
        std::string Path;
        State Status = State::Loaded;
        bool Awake = true;  // false while the builder runs: its objects wait to wake
        ObjectList Roots;
    };
    struct Pending {
        bool Load = true;
        std::string Path;  // load: the registered path
        LoadSceneMode Mode = LoadSceneMode::Single;
        std::int32_t Target = 0;  // unload: the scene
        std::int64_t DueFrame = 0;
        std::shared_ptr<AsyncOperation> Operation;
    };
    struct Entry {
        std::string Path;
        std::string Name;
        Builder Build;
    };

    Record* Find(std::int32_t handle) const;
    // The record in the running engine; null with none running.
    static const Record* RecordOf(std::int32_t handle);
    void Forget(std::int32_t handle);
    Record& Make(std::string name, std::string path, State state);
    const Entry* Lookup(std::string_view nameOrPath) const;
    // Where a parentless object goes: the scene being built, else the active scene.
    std::int32_t CreationScene() const;
    std::int32_t stagingScene() const { return staging_; }
    bool IsAwake(std::int32_t handle) const;
    ObjectList& Roots(std::int32_t handle);
    void ProcessDue(std::int64_t frame);
    void CompleteLoad(Pending& pending);
    void CompleteUnload(Pending& pending);
    void Unload(Record& record);
    void DestroyScene(Record& record);
    void DestroyAll();

    Engine& engine_;
    std::vector<Entry> registry_;
    std::deque<std::int32_t> unloaded_;  // oldest first
    std::map<std::int32_t, std::unique_ptr<Record>> records_;
    std::vector<std::int32_t> loaded_;
    std::int32_t active_ = 0;
    std::int32_t persistent_ = 0;
    std::int32_t staging_ = 0;
    std::int32_t building_ = 0;
    std::int32_t nextHandle_ = 1;
    std::vector<Pending> pending_;
    Event<Scene, LoadSceneMode> sceneLoaded_;
    Event<Scene> sceneUnloaded_;
    Event<Scene, Scene> activeSceneChanged_;
};

}  // namespace engine
