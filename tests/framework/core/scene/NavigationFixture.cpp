/*
 * Builds the engine, scenes and service that the navigation tests share, and turns what happens
 * into one ordered list of text lines. Scene signals, notices and receivers all end in Record, so
 * their order relative to each other can be compared directly.
 */
#include "tests/framework/core/scene/NavigationFixture.h"

#include "platform/engine/scenes/SceneManager.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "platform/rx/operators/Do.h"

namespace Dravo::Procedure::Scene::testing {

// The origin is read last, so frames spent on setting up and loading A do not count and each test
// starts at frame 0.
void NavigationTest::SetUp() {
    EngineTest::SetUp();
    for (const char* name : {"A", "B", "C"}) RegisterScene(name);
    LoadScene("A");
    service_ = std::make_unique<NavigationService>();
    origin_ = GetEngine().clock().FrameCount;
}

// The callbacks capture this fixture and hang on the service and the engine, so they go first,
// then the service, then the engine.
void NavigationTest::TearDown() {
    subscriptions_.Dispose();
    connections_.clear();
    service_.reset();
    EngineTest::TearDown();
}

std::int64_t NavigationTest::Frame() { return GetEngine().clock().FrameCount - origin_; }

void NavigationTest::Record(const std::string& text) {
    events_.push_back("[" + std::to_string(Frame()) + "] " + text);
}

void NavigationTest::WatchScenes() {
    auto& scenes = GetEngine().Scenes();
    connections_.push_back(scenes.sceneLoaded().Connect([this](engine::Scene scene,
                                                               engine::LoadSceneMode mode) {
        Record("loaded " + scene.name() + (mode == engine::LoadSceneMode::Additive ? " beside" : " alone"));
    }));
    connections_.push_back(scenes.activeSceneChanged().Connect(
        [this](engine::Scene, engine::Scene now) { Record("active " + now.name()); }));
    connections_.push_back(
        scenes.sceneUnloaded().Connect([this](engine::Scene scene) { Record("unloaded " + scene.name()); }));
}

void NavigationTest::WatchNotices() {
    // The label is taken by value because the inner callback outlives this call.
    auto watch = [this](const Event::IReadOnlySubjectProperty<Argument>& notice, std::string label) {
        subscriptions_.Add(notice.AsObservable().Subscribe(
            [this, label](const Argument& argument) { Record(label + " " + Describe(argument)); }));
    };
    watch(Service().LoadBefore(), "LoadBefore");
    watch(Service().LoadAfter(), "LoadAfter");
    watch(Service().MovedBefore(), "MovedBefore");
    watch(Service().MovedAfter(), "MovedAfter");
    watch(Service().Navigated(), "Navigated");
}

// Records when the phase calls the receiver, not when the wait ends: with 2 frames called in frame
// 0 the entry reads [0], and the phase goes on in frame 2.
rx::Observable<rx::Unit> NavigationTest::Step(const std::string& label, int frames) {
    Record(label);
    if (frames == 0) return rx::Return(rx::Unit{});
    return rx::TimerFrame(frames).AsUnitObservable();
}

void NavigationTest::Receive(Event::IReadOnlyAsyncEventBus<Argument>& bus, const std::string& label,
                             int frames) {
    subscriptions_.Add(bus.Recieve([this, label, frames](const Argument&) { return Step(label, frames); }));
}

std::string NavigationTest::Describe(const Argument& argument) {
    // Keeps three cases apart: no scene is (none), a scene without a name is (absent), and an
    // empty name is a pair of quotes.
    auto name = [](const std::shared_ptr<const NavigationScene>& scene) {
        if (!scene) return std::string("(none)");
        return scene->Name() ? "\"" + *scene->Name() + "\"" : std::string("(absent)");
    };
    return name(argument->BeforeScene()) + "->" + name(argument->AfterScene()) + " " +
           Text(argument->Argument());
}

// Empty text prints as two single quotes, so it differs from having no argument.
std::string NavigationTest::Text(const lang::Object& argument) {
    if (!argument) return "(no argument)";
    if (const auto* text = argument.As<std::string>()) return "'" + *text + "'";
    return "(object)";
}

}  // namespace Dravo::Procedure::Scene::testing
