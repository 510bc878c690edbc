/*
 * Drives the frame loop and carries components through their lives, from registration through
 * Awake, OnEnable, Start and the updates to OnDisable, OnDestroy and release. RunFrame sets the
 * order: the clocks move first, then starts, updates and scheduled work run, and deferred destroys
 * and list compaction close the frame. Components are held as plain pointers in two lists, and
 * each knows its own slot there, so removal empties the slot and CloseUp tidies the list later.
 * Game callbacks go through Invoke or Guarded, which log what is thrown so that one failure does
 * not stop the others. Destroys go through one routine at a time; those requested meanwhile wait
 * in a queue.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "platform/engine/device/Application.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/navigation/NavMesh.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/resources/Template.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/lang/Exceptions.h"
#include "platform/settings/KeyValueStore.h"

namespace engine {

namespace {
// Engines nest like a stack: each keeps the one it replaced in previous_ and puts it back when
// destroyed, so they must be destroyed in the reverse order of their construction.
Engine* g_current = nullptr;

// Whatever a callback of the game throws is logged and the engine goes on, as the engine it
// stands in for does.
template <typename F>
void Guarded(F&& f, std::string_view running) {
    try {
        f();
    } catch (...) {
        Debug::LogException(std::current_exception(), running);
    }
}

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      log_(std::make_unique<engine::Log>()),
      previous_(g_current),
      installation_(scheduler_),
      fixedDelta_(options_.FixedDeltaTime) {
    // The negated test also rejects NaN, which `<= 0` would let through. It stands before
    // g_current is set because a constructor that throws runs no ~Engine, so nothing would restore
    // the previous engine.
    if (!(fixedDelta_ > 0)) throw lang::ArgumentOutOfRangeException("FixedDeltaTime must be positive");
    g_current = this;
    scheduler_.SetFailureHandler([](std::exception_ptr error) {
        Debug::LogException(error, "work scheduled for the frame (a timer, a frame stream or a wait)");
    });
    // Both wall-clock readings are starting points: UtcNow adds unscaled engine time to utcBase_,
    // and real-time deltas are measured from lastRealFrame_.
    utcBase_ = std::chrono::system_clock::now();
    lastRealFrame_ = std::chrono::steady_clock::now();
    application_ = std::make_unique<engine::Application>(*this);
    screen_ = std::make_unique<engine::Screen>();
    input_ = std::make_unique<engine::Input>();
    random_ = std::make_unique<engine::Random>(options_.RandomSeed);
    navigation_ = std::make_unique<engine::NavMesh>();
    resources_ = std::make_unique<engine::Resources>();
    scenes_ = std::make_unique<engine::SceneManager>(*this);
}

// The order matters. Objects go first, while the services and Current() still work for their
// OnDisable and OnDestroy. Settings are saved after that, so what those callbacks stored is
// included; if Prefs() was not used there is nothing to save. The previous engine becomes current
// last.
Engine::~Engine() {
    scenes_->DestroyAll();
    pendingStart_.clear();
    pendingDestroy_.clear();
    if (prefs_) Guarded([&] { prefs_->Save(); }, "saving the stored settings");
    prefs_.reset();
    scenes_.reset();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (g_current == nullptr) throw lang::InvalidOperationException("No engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// --- frame loop ---

void Engine::RunFrame() {
    AdvanceClock();
    // The scheduler is given the clock after it has moved, so timers and components see the same
    // time within a frame.
    scheduler_.BeginFrame(clock_);
    input_->BeginFrame();
    scenes_->ProcessDue(clock_.FrameCount);
    RunStarts();
    // Starts have just run, so a component started in this frame also gets its first Update in it.
    RunUpdates(&Component::Update, &Component::updates_);
    scheduler_.RunPhase(rx::FramePhase::Update);
    RunUpdates(&Component::LateUpdate, &Component::lateUpdates_);
    scheduler_.RunPhase(rx::FramePhase::LateUpdate);
    scheduler_.RunPhase(rx::FramePhase::EndOfFrame);
    RunDestroys();
    // Compaction follows the destroys so that slots emptied by them close in the same frame, and
    // no update pass is walking the list while places change.
    CompactUpdateList();
}

// Frames are paced against the start of the run, not against the previous frame, so sleep errors
// do not add up. With a delta of 0.02, frame 50 is due 1 second after the start; after a slow
// frame the due time has already passed, and frames follow without sleeping until the loop has
// caught up. A quit requested beforehand gives 0 frames.
std::int64_t Engine::Run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    while (!quitRequested_ && (maxFrames < 0 || frames < maxFrames)) {
        // Every callback inside is guarded already; this keeps the loop going should the
        // engine's own steps fail.
        try {
            RunFrame();
        } catch (...) {
            Debug::LogException(std::current_exception(), "frame " + std::to_string(clock_.FrameCount));
        }
        // A frame that threw counts too, so maxFrames still ends the loop when frames keep
        // failing.
        ++frames;
        if (options_.Clock == ClockMode::RealTime) {
            const auto due =
                start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(static_cast<double>(frames) * fixedDelta_));
            std::this_thread::sleep_until(due);
        }
    }
    return frames;
}

void Engine::AdvanceClock() {
    double delta = fixedDelta_;
    ++clock_.FrameCount;
    if (options_.Clock == ClockMode::Fixed) {
        ++unscaledFrames_;
        // Multiplying a frame count avoids the rounding error that adding the delta each frame
        // would build up. With base 0 and delta 0.02, frame 50 gives 50 * 0.02 = 1 second; at a
        // scale of 0.5 the scaled time below gives 0.5.
        clock_.UnscaledTime = unscaledBase_ + static_cast<double>(unscaledFrames_) * fixedDelta_;
        ++scaledFrames_;
        clock_.Time = scaledBase_ + static_cast<double>(scaledFrames_) * (fixedDelta_ * timeScale_);
    } else {
        const auto now = std::chrono::steady_clock::now();
        // The first frame keeps the fixed delta, because lastRealFrame_ still holds the
        // construction time and the setup since then would count as one long frame.
        if (clock_.FrameCount > 1) delta = std::chrono::duration<double>(now - lastRealFrame_).count();
        lastRealFrame_ = now;
        clock_.UnscaledTime += delta;
        clock_.Time += delta * timeScale_;
    }
    clock_.UnscaledDeltaTime = delta;
    clock_.DeltaTime = delta * timeScale_;
}

// Must run before the delta or scale changes, because AdvanceClock multiplies all counted frames
// by the current values. After 100 frames of 0.02 the scaled time is 2; halving the scale without
// this would make the next frame 101 * 0.01 = 1.01, a step back. With it, the next frame is 2 + 1
// * 0.01 = 2.01.
void Engine::RebaseClocks() {
    unscaledBase_ = clock_.UnscaledTime;
    unscaledFrames_ = 0;
    scaledBase_ = clock_.Time;
    scaledFrames_ = 0;
}

void Engine::SetTimeScale(float scale) {
    RebaseClocks();
    // NaN fails the comparison as well and so becomes 0.
    timeScale_ = scale > 0 ? scale : 0;
}

void Engine::SetFixedDeltaTime(double seconds) {
    // Checked before rebasing, so a rejected value leaves the clocks as they were.
    if (!(seconds > 0)) throw lang::ArgumentOutOfRangeException("FixedDeltaTime must be positive");
    RebaseClocks();
    fixedDelta_ = seconds;
}

// Follows the engine's unscaled clock, so it stands still within a frame and ignores the time
// scale. If 12:00:00 was set at unscaled time 10, then at 15 the result is 12:00:05.
std::chrono::system_clock::time_point Engine::UtcNow() const {
    const std::chrono::duration<double> since(clock_.UnscaledTime - utcBaseUnscaled_);
    return utcBase_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(since);
}

void Engine::SetUtcNow(std::chrono::system_clock::time_point now) {
    utcBase_ = now;
    utcBaseUnscaled_ = clock_.UnscaledTime;
}

// --- initialisers ---

void Engine::AddInitializer(InitializerPhase phase, std::function<void()> initializer) {
    initializers_[static_cast<int>(phase)].push_back(std::move(initializer));
}

void Engine::RunInitializers(InitializerPhase phase) {
    // Works on a copy: an initialiser may add others without upsetting this loop, though ones
    // added to this same phase are not run by it, and shuffling leaves the registered order alone.
    auto list = initializers_[static_cast<int>(phase)];
    if (options_.InitializerShuffleSeed) {
        // Adding the phase gives each phase its own sequence from one seed, and the same seed
        // repeats the same order, so a failure that depends on order can be reproduced.
        std::mt19937 generator(*options_.InitializerShuffleSeed + static_cast<std::uint32_t>(phase));
        std::shuffle(list.begin(), list.end(), generator);
    }
    for (auto& initializer : list) Guarded(initializer, "a static initialiser");
}

std::shared_ptr<AsyncOperation> Engine::Boot(std::string_view firstScene) {
    if (booted_) {
        Debug::LogError("The engine boots once");
        return nullptr;
    }
    // Set before the initialisers run, so one that calls Boot itself gets the error and null
    // instead of a second boot.
    booted_ = true;
    RunInitializers(InitializerPhase::BeforeSceneLoad);
    auto operation = scenes_->LoadSceneAsync(firstScene, LoadSceneMode::Single);
    // Without an operation no scene is coming, so the after-load initialisers do not run.
    if (operation) operation->OnCompleted([this] { RunInitializers(InitializerPhase::AfterSceneLoad); });
    return operation;
}

// --- services ---

settings::KeyValueStore& Engine::Prefs() {
    if (!prefs_) {
        // The folder may not exist yet; one that already exists is no error.
        std::filesystem::create_directories(options_.PersistentDataPath);
        prefs_ =
            std::make_unique<settings::KeyValueStore>(options_.PersistentDataPath / "PlayerPrefs.sqlite");
    }
    return *prefs_;
}

// --- components ---

std::int32_t Engine::AllocateId() {
    // The callback lets ids_ ask which ids are in use. It walks all the objects of all scenes, so
    // its cost grows with their number.
    return ids_.Allocate([this](std::unordered_set<std::int32_t>& live) { CollectLiveIds(live); });
}

void Engine::CollectLiveIds(std::unordered_set<std::int32_t>& live) const {
    // Every live object is in some scene's tree: one being made gets its ids once it is in place.
    std::vector<const GameObject*> stack;
    for (const auto& [handle, record] : scenes_->records_)
        for (const auto& root : record->Roots) stack.push_back(root.get());
    // An explicit stack instead of recursion, so a very deep hierarchy does not use up the call
    // stack.
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        live.insert(o->instanceId_);
        for (const auto& c : o->components_) live.insert(c->instanceId_);
        for (const auto& child : o->children_) stack.push_back(child.get());
    }
}

void Engine::Register(Component& component) {
    // typeid gives the dynamic type, so the component must be fully constructed here. A recorded 1
    // switches off only Update, 2 only LateUpdate, and 3 both, which keeps the component out of
    // the update list.
    if (const auto known = baseCallsByType_.find(&typeid(component)); known != baseCallsByType_.end()) {
        component.updates_ = (known->second & 1) == 0;
        component.lateUpdates_ = (known->second & 2) == 0;
    }
    if (component.updates_ || component.lateUpdates_) {
        component.slot_ = static_cast<std::uint32_t>(updateList_.size());
        updateList_.push_back(&component);
    }
    // Joins the waiting list whatever its flags, since a component without updates still needs its
    // Start.
    component.startSlot_ = static_cast<std::uint32_t>(pendingStart_.size());
    pendingStart_.push_back(&component);
}

void Engine::Unregister(Component& component) {
    if (component.slot_ != Component::kNoSlot) {
        // The slot is emptied rather than erased: a pass may be walking the list by index, and
        // erasing would shift later components away from the slots they remember.
        updateList_[component.slot_] = nullptr;
        component.slot_ = Component::kNoSlot;
        updateListHasGaps_ = true;
    }
    if (component.startSlot_ != Component::kNoSlot) {
        pendingStart_[component.startSlot_] = nullptr;
        component.startSlot_ = Component::kNoSlot;
        pendingStartHasGaps_ = true;
    }
    ReleaseId(component.instanceId_);
}

void Engine::Invoke(Component& component, Callback callback) {
    try {
        (component.*callback)();
    } catch (...) {
        // The name is worked out only after a throw. Whatever is not compared here is reported as
        // OnDestroy, so a new callback needs its own line.
        const auto name = [callback]() -> std::string_view {
            if (callback == &Component::Awake) return "Awake";
            if (callback == &Component::OnEnable) return "OnEnable";
            if (callback == &Component::Start) return "Start";
            if (callback == &Component::Update) return "Update";
            if (callback == &Component::LateUpdate) return "LateUpdate";
            if (callback == &Component::OnDisable) return "OnDisable";
            return "OnDestroy";
        };
        Debug::LogException(std::current_exception(),
                            std::string(name()) + " of a component on '" + component.gameObject_->name() + "'");
    }
}

// Brings a component's callbacks in line with its state. Awake depends only on the object being
// active, so a disabled component on an active object wakes but gets no OnEnable; enabling it
// later brings OnEnable alone.
void Engine::Sync(Component& c) {
    if (c.destroying_) return;
    const Handle<Component> alive(c);
    GameObject& object = *c.gameObject_;
    if (object.activeInHierarchy_ && !c.awoken_) {
        // The flags here and below are set before their callback runs, so a callback that leads
        // back into Sync does not run it a second time.
        c.awoken_ = true;
        Invoke(c, &Component::Awake);
        if (!alive) return;
    }
    // Worked out after Awake, which may have disabled the component or deactivated its object;
    // OnEnable is then skipped.
    const bool wanted = object.activeInHierarchy_ && c.enabled_ && c.awoken_ && !c.destroying_;
    if (wanted && !c.live_) {
        c.live_ = true;
        Invoke(c, &Component::OnEnable);
    } else if (!wanted && c.live_) {
        c.live_ = false;
        Invoke(c, &Component::OnDisable);
    }
}

namespace {

// Drops the emptied entries of a list of components, keeping the order, and tells each component
// that moves its new place (`slot`); those that stay are not written, so not read either.
void CloseUp(std::vector<Component*>& list, std::uint32_t Component::*slot) {
    // For [A, null, B, C], A stays untouched, B moves to 1 and C to 2, and the list shrinks to
    // three entries.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c == nullptr) continue;
        if (kept != i) {
            c->*slot = static_cast<std::uint32_t>(kept);
            list[kept] = c;
        }
        ++kept;
    }
    list.resize(kept);
}

}  // namespace

void Engine::RunStarts() {
    // Index loop: a Start may add components, which start in this same step. Plain pointers, as
    // in the update list: a destroyed component empties its own entry, so a component is read
    // only to start it, and one started leaves the list before its Start runs.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // A component passed over here stays in the list. If a later Start in this pass enables
        // it, its own Start comes next frame.
        if (c == nullptr || !c->live_) continue;
        pendingStart_[i] = nullptr;
        c->startSlot_ = Component::kNoSlot;
        pendingStartHasGaps_ = true;
        // Set before the call, so a component whose Start throws still receives updates.
        c->started_ = true;
        Invoke(*c, &Component::Start);
    }
    if (!pendingStartHasGaps_) return;
    // Those still waiting (asleep, disabled or on an inactive object) close up, in order.
    CloseUp(pendingStart_, &Component::startSlot_);
    pendingStartHasGaps_ = false;
}

void Engine::RunUpdates(Callback callback, bool Component::*wanted) {
    // Components added during the pass have not started and are skipped anyway.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (c == nullptr || !c->started_ || !c->live_ || !(c->*wanted)) continue;
        Invoke(*c, callback);
        // Still in its slot means still alive: a destroyed component's slot is emptied and slots
        // are not reused before the list is compacted at the end of the frame.
        if (updateList_[i] != c) continue;
        // The flag was on before the call, so the call itself turned it off, which marks the
        // base's version. Recording the type spares later instances the trial call: 1 stands for
        // Update, 2 for LateUpdate.
        if (!(c->*wanted)) baseCallsByType_[&typeid(*c)] |= wanted == &Component::updates_ ? 1 : 2;
        // It leaves the list only when both are off; a component with just LateUpdate stays and is
        // skipped in the Update pass.
        if (c->updates_ || c->lateUpdates_) continue;
        updateList_[i] = nullptr;
        c->slot_ = Component::kNoSlot;
        updateListHasGaps_ = true;
    }
}

void Engine::CompactUpdateList() {
    if (!updateListHasGaps_) return;
    CloseUp(updateList_, &Component::slot_);
    updateListHasGaps_ = false;
}

// --- destruction ---

void Engine::Destroy(GameObject& object) {
    if (object.isDestroyPending()) return;
    object.destroyPending_ = true;
    // A handle, not a pointer: the object stays alive and keeps updating until RunDestroys, and
    // something may destroy it immediately before then.
    pendingDestroy_.push_back({Handle<GameObject>(object), {}});
}

void Engine::Destroy(Component& component) {
    if (&component == component.gameObject_->transform_) {
        Debug::LogError("A Transform is not destroyed on its own; destroy its object");
        return;
    }
    if (component.isDestroyPending()) return;
    component.destroyPending_ = true;
    pendingDestroy_.push_back({{}, Handle<Component>(component)});
}

void Engine::Destroy(GameObject& object, double delaySeconds) {
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // The delay runs in scaled time: at time 3 a delay of 2 falls due at 5, which takes 4 unscaled
    // seconds at a scale of 0.5 and does not come while the scale is 0. If the object is gone by
    // then, the handle is empty and nothing happens.
    scheduler_.At(clock_.Time + delaySeconds, rx::TimeKind::Scaled,
                  [this, target = Handle<GameObject>(object)] {
                      if (GameObject* o = target.Get()) Destroy(*o);
                  });
}

void Engine::RunDestroys() {
    // The batch's buffer comes back as the next frame's list: a list cleared every frame grows
    // once, not every frame.
    std::vector<DestroyRequest> batch;
    // Callbacks may request more destroys while a batch runs. Those land in pendingDestroy_, not
    // in the batch being walked, and the loop repeats until none are left.
    while (!pendingDestroy_.empty()) {
        batch.clear();
        batch.swap(pendingDestroy_);
        for (const auto& request : batch) {
            if (GameObject* o = request.Object.Get()) {
                DestroyImmediate(*o);
            } else if (Component* c = request.Part.Get()) {
                DestroyImmediate(*c);
            }
        }
    }
    batch.clear();
    if (batch.capacity() > pendingDestroy_.capacity()) batch.swap(pendingDestroy_);
}

// Works in whole passes over the subtree: mark all, disable all, tell all of their end, then free.
// An OnDestroy therefore finds the rest of the subtree already disabled and inactive, but still in
// memory.
void Engine::DestroyImmediate(GameObject& object) {
    if (object.destroying_) return;
    // Also keeps destroyTree_ intact, since a nested destroy would clear the buffer that the outer
    // one is walking.
    if (destroyDepth_ > 0) {
        immediateQueue_.push_back({Handle<GameObject>(object), {}});
        return;
    }
    ++destroyDepth_;
    auto& tree = destroyTree_;
    tree.clear();
    object.CollectSubtree(tree);
    // Whether each was active is kept before all are marked inactive at once. A list's rows were
    // made long ago and are out of the cache: the blocks the walks below touch start loading
    // here, a level at a time, instead of one miss after another.
    for (auto& [o, wasActive] : tree) {
        wasActive = o->activeInHierarchy_;
        o->destroying_ = true;
        o->activeInHierarchy_ = false;
        __builtin_prefetch(o->components_.data(), 1);
        o->life_.Prefetch();
    }
    for (const auto& entry : tree)
        for (const auto& c : entry.first->components_) __builtin_prefetch(c.get(), 1);
    for (const auto& entry : tree)
        for (const auto& c : entry.first->components_) c->life_.Prefetch();
    for (const auto& [o, wasActive] : tree) {
        if (!wasActive) continue;
        // Walks by index and rereads the size, because a callback may add a component and move the
        // vector's storage.
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component& c = *o->components_[k];
            if (!c.live_) continue;
            c.live_ = false;
            Invoke(c, &Component::OnDisable);
        }
    }
    for (const auto& entry : tree) {
        GameObject* o = entry.first;
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
            Component& c = *o->components_[k];
            // Set before OnDestroy so that Sync ignores the component from now on. One that never
            // woke gets no OnDestroy, yet its notice still fires.
            c.destroying_ = true;
            if (c.awoken_ && &c != o->transform_) Invoke(c, &Component::OnDestroy);
            c.notice_.Fire();
        }
        o->notice_.Fire();
    }
    tree.clear();
    // Must come before the objects are freed: it empties their slots in the update and start
    // lists, which would otherwise keep dangling pointers.
    ReleaseSubtree(object);
    std::unique_ptr<GameObject> owned = object.DetachFromOwner();
    // Freed while destroyDepth_ is still raised, so a destroy requested by a destructor is queued
    // and handled by the drain below.
    owned.reset();
    --destroyDepth_;
    DrainImmediateDestroys();
}

void Engine::DestroyImmediate(Component& component) {
    if (&component == component.gameObject_->transform_) {
        Debug::LogError("A Transform is not destroyed on its own; destroy its object");
        return;
    }
    if (component.destroying_) return;
    if (destroyDepth_ > 0) {
        immediateQueue_.push_back({{}, Handle<Component>(component)});
        return;
    }
    ++destroyDepth_;
    component.destroying_ = true;
    if (component.live_) {
        component.live_ = false;
        Invoke(component, &Component::OnDisable);
    }
    if (component.awoken_) Invoke(component, &Component::OnDestroy);
    component.notice_.Fire();
    Unregister(component);
    auto& list = component.gameObject_->components_;
    // Looked up only now, since the callbacks above may have added components and moved the list's
    // storage.
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    // Taken out of the list before it is freed, so its destructor runs when the object no longer
    // lists it.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    owned.reset();
    --destroyDepth_;
    DrainImmediateDestroys();
}

void Engine::DrainImmediateDestroys() {
    if (destroyDepth_ > 0) return;
    while (!immediateQueue_.empty()) {
        // Copied and removed first, because the destroy below ends by draining this same queue. A
        // request whose target went with an earlier one has an empty handle and is dropped.
        const DestroyRequest request = immediateQueue_.front();
        immediateQueue_.erase(immediateQueue_.begin());
        if (GameObject* o = request.Object.Get()) {
            DestroyImmediate(*o);
        } else if (Component* c = request.Part.Get()) {
            DestroyImmediate(*c);
        }
    }
}

// Only gives up slots and ids; the memory is freed afterwards by the caller, through the root's
// owning pointer.
void Engine::ReleaseSubtree(GameObject& object) {
    for (const auto& c : object.components_) Unregister(*c);
    ReleaseId(object.instanceId_);
    for (const auto& child : object.children_) ReleaseSubtree(*child);
}

// --- templates ---

void Engine::Inspect(const Template& source, const std::function<void(const GameObject& root)>& look) {
    GameObject& root = GameObject::Make(*this, source.name(), nullptr, scenes_->stagingScene());
    const Handle<GameObject> alive(root);
    // Created before Build so that the tree is discarded on every way out, whether Build or look
    // throws or both succeed. It goes through the handle, since the root may already be gone.
    struct Discard {
        Engine& engine;
        const Handle<GameObject>& root;
        ~Discard() {
            if (GameObject* r = root.Get()) engine.DestroyImmediate(*r);
        }
    } discard{*this, alive};
    source.Build(root);
    if (GameObject* r = alive.Get()) look(*r);
}

GameObject& Engine::Instantiate(const Template& source, Transform* parent, bool worldPositionStays) {
    GameObject& root = GameObject::Make(*this, source.name() + "(Clone)", nullptr, scenes_->stagingScene());
    const Handle<GameObject> alive(root);
    try {
        source.Build(root);
    } catch (...) {
        // Removes the half-built tree from the staging scene before the error reaches the caller.
        if (GameObject* r = alive.Get()) DestroyImmediate(*r);
        throw;
    }
    if (!alive)
        throw lang::InvalidOperationException("Template '" + source.path() + "' destroyed its own root");
    // Placed only once the build has succeeded, so objects leave the staging scene as a complete
    // tree.
    if (parent != nullptr) {
        root.transform().SetParent(parent, worldPositionStays);
    } else {
        root.MoveToSceneRoot(scenes_->CreationScene());
    }
    return root;
}

}  // namespace engine
