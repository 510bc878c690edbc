#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/engine/EngineOptions.h"
#include "platform/engine/InitializerPhase.h"
#include "platform/engine/log/Log.h"
#include "platform/engine/objects/BlockPool.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/objects/InstanceIds.h"
#include "platform/rx/schedulers/FrameScheduler.h"

namespace settings {
class KeyValueStore;
}

namespace engine {

class Application;
class AsyncOperation;
class Component;
class GameObject;
class Input;
class Random;
class Resources;
class SceneManager;
class Screen;
class Template;
class NavMesh;
class Transform;

// The running engine: owns every scene, object and service, and runs the frame loop. One is
// current at a time (Current()); constructing one installs it and its frame scheduler, and
// destroying it destroys every object (with OnDisable and OnDestroy), saves the stored settings
// and restores whatever was current before.
//
// One frame, in order:
//   1. clocks advance; the scheduler's clock is set
//   2. input of this frame is latched (back key, mouse buttons)
//   3. scene loads and unloads that are due complete (Awake/OnEnable of new scene objects)
//   4. Start of every component enabled and active that has not started yet, including ones
//      added by another Start during this step
//   5. Update of started components, in the order they were added
//   6. scheduler Update phase: every-frame work, frame-counted work, timers due
//   7. LateUpdate; 8. scheduler LateUpdate phase; 9. scheduler EndOfFrame phase
//  10. deferred destroys (also those requested while destroying)
// Frame n (from 1) has FrameCount n. With the fixed clock its unscaled time is exactly
// n * delta (re-based when the delta changes), and its scaled time advances by delta * scale per
// frame; a scale of 0 stops scaled time and delta.
//
// Property getters read like the engine's own properties (activeSelf(), childCount(), isDone());
// setters and operations are PascalCase.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws lang::InvalidOperationException when no engine runs.
    static Engine& Current();
    static Engine* TryCurrent();

    const EngineOptions& options() const { return options_; }

    // --- frame loop ---
    void RunFrame();
    // Runs frames until Quit is requested (the frame that requests it completes) or `maxFrames`
    // have run (negative: no limit). Returns the number of frames run.
    std::int64_t Run(std::int64_t maxFrames = -1);
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // --- clocks ---
    const rx::FrameClock& clock() const { return clock_; }
    rx::FrameScheduler& scheduler() { return scheduler_; }
    float timeScale() const { return timeScale_; }
    // Negative scales are taken as 0.
    void SetTimeScale(float scale);
    double fixedDeltaTime() const { return fixedDelta_; }
    // Throws lang::ArgumentOutOfRangeException unless positive.
    void SetFixedDeltaTime(double seconds);
    // Scaled time since the latest single-mode scene load completed.
    double timeSinceSceneLoad() const { return clock_.Time - sceneLoadTime_; }
    // UTC now: the base (by default the system clock when the engine started) plus the unscaled
    // time run since the base was set.
    std::chrono::system_clock::time_point UtcNow() const;
    void SetUtcNow(std::chrono::system_clock::time_point now);

    // --- static initialisers ---
    void AddInitializer(InitializerPhase phase, std::function<void()> initializer);
    // Runs the before-scene-load initialisers, then starts loading `firstScene` alone; the
    // after-scene-load initialisers run once it has loaded (after its sceneLoaded event). Returns
    // the load operation (null, after logging, when the scene is not registered). Boots once.
    std::shared_ptr<AsyncOperation> Boot(std::string_view firstScene);

    // --- services ---
    engine::Log& Logger() { return *log_; }
    engine::SceneManager& Scenes() { return *scenes_; }
    engine::Resources& Resources() { return *resources_; }
    engine::Application& App() { return *application_; }
    engine::Screen& Screen() { return *screen_; }
    engine::Input& Input() { return *input_; }
    engine::Random& Random() { return *random_; }
    engine::NavMesh& Navigation() { return *navigation_; }
    // The stored settings, opened in the persistent data folder on first use.
    settings::KeyValueStore& Prefs();

    // --- object lifetime (called through the free functions of Objects.h) ---
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void Destroy(GameObject& object, double delaySeconds);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // An instance of `source` named "<template name>(Clone)", under `parent` or at the root of the
    // scene being built or else the active scene. Its objects wake (Awake, OnEnable) once the
    // whole tree is built and placed. With `worldPositionStays` the template's placement is taken
    // as world placement, otherwise as local placement under the parent.
    GameObject& Instantiate(const Template& source, Transform* parent = nullptr,
                            bool worldPositionStays = false);
    // Lets `look` read the root of `source` as stored, the way a template's components are read
    // before it is instantiated: the tree is built asleep (nothing wakes, starts or is told of its
    // end) and gone again when the call returns. A build that throws reaches the caller.
    void Inspect(const Template& source, const std::function<void(const GameObject& root)>& look);
    // Live objects and components, for leak checks in tests.
    std::size_t liveInstanceCount() const { return ids_.liveCount(); }

private:
    friend class BlockPool;
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    using Callback = void (Component::*)();
    struct DestroyRequest {
        Handle<GameObject> Object;
        Handle<Component> Part;
    };

    std::int32_t AllocateId();
    void ReleaseId(std::int32_t id) { ids_.Release(id); }
    void CollectLiveIds(std::unordered_set<std::int32_t>& live) const;
    void Register(Component& component);
    void Unregister(Component& component);
    void Invoke(Component& component, Callback callback);
    void Sync(Component& component);
    void RunStarts();
    void RunUpdates(Callback callback, bool Component::*wanted);
    void RunDestroys();
    void CompactUpdateList();
    void AdvanceClock();
    void RebaseClocks();
    void RunInitializers(InitializerPhase phase);
    void ReleaseSubtree(GameObject& object);
    void DrainImmediateDestroys();

    // First, so that it goes last: every object and component of this engine has gone back by then.
    BlockPool::Owner blockPool_ = BlockPool::Create();
    EngineOptions options_;
    std::unique_ptr<engine::Log> log_;
    Engine* previous_ = nullptr;
    rx::FrameScheduler scheduler_;
    rx::FrameScheduler::Installation installation_;

    rx::FrameClock clock_;
    double fixedDelta_;
    float timeScale_ = 1;
    // Exact clocks: base values plus frames since the last change of delta or scale.
    double unscaledBase_ = 0;
    std::int64_t unscaledFrames_ = 0;
    double scaledBase_ = 0;
    std::int64_t scaledFrames_ = 0;
    double sceneLoadTime_ = 0;
    std::chrono::steady_clock::time_point lastRealFrame_;
    std::chrono::system_clock::time_point utcBase_;
    double utcBaseUnscaled_ = 0;
    bool quitRequested_ = false;

    InstanceIds ids_;
    std::vector<Component*> updateList_;
    bool updateListHasGaps_ = false;
    // Component types found to have the base's Update (bit 1) or LateUpdate (bit 2): every
    // instance of such a type has it, so one with neither of its own never joins the update list.
    std::unordered_map<const std::type_info*, std::uint8_t> baseCallsByType_;
    // Registered and not started yet, in the order added; a destroyed one leaves a null.
    std::vector<Component*> pendingStart_;
    bool pendingStartHasGaps_ = false;
    // Buffers that GameObject::Refresh borrows and gives back, one per nested refresh.
    std::vector<std::vector<Handle<Component>>> spareComponentLists_;
    std::vector<DestroyRequest> pendingDestroy_;
    // Immediate destroys asked for while another destroy runs wait until it has finished, so that
    // no subtree is freed under a destroy in progress.
    int destroyDepth_ = 0;
    std::vector<DestroyRequest> immediateQueue_;
    // The subtree being destroyed, each object with whether it was active; one destroy runs at a
    // time, so one buffer serves them all.
    std::vector<std::pair<GameObject*, bool>> destroyTree_;

    std::vector<std::function<void()>> initializers_[2];
    bool booted_ = false;

    std::unique_ptr<engine::Application> application_;
    std::unique_ptr<engine::Screen> screen_;
    std::unique_ptr<engine::Input> input_;
    std::unique_ptr<engine::Random> random_;
    std::unique_ptr<engine::NavMesh> navigation_;
    std::unique_ptr<engine::Resources> resources_;
    std::unique_ptr<engine::SceneManager> scenes_;
    std::unique_ptr<settings::KeyValueStore> prefs_;
};

}  // namespace engine
