// Cost of a busy tapping-game visit: the screen full (30 walkers walking) through 60 s of fever
// time, with a scored tap every 0.1 s, on the scene's own modules and walker template.
// - BusyVisitFrame: one frame of that visit, averaged over its 3,600 frames (walks, the fever
//   clock, a scored tap every sixth frame and a new walker in its place, since fever's one walker
//   per 0.3 s alone would let ten taps a second empty the screen).
// - TapFanOut: one tap report published to the 30 walkers' filters (none of them is hit).
// - TapStoredSave: the point module's bookkeeping of one scored tap: the two totals written and
//   the stored settings saved at once (one SQLite commit), as after every scored tap.
// Counters: each cost in nanoseconds, and the save against the fan-out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "content/minigames/tap/TapGame.h"
#include "content/sound/Sound.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/master/MasterData.h"
#include "game/minigames/tap/ActorFactoryModule.h"
#include "game/minigames/tap/MoveAreaModule.h"
#include "game/minigames/tap/PointModule.h"
#include "game/minigames/tap/SdActor.h"
#include "game/minigames/tap/SdSpawnerModule.h"
#include "game/minigames/tap/SelectedReportModule.h"
#include "game/minigames/tap/SelectedReporter.h"
#include "game/minigames/tap/TapGameModules.h"
#include "framework/core/json/JsonNode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/resources/Resources.h"

namespace {

namespace Game = Selvora::Scripts::TapGame;

constexpr int kWalkers = 30;
constexpr int kFrames = 3600;  // 60 s at 1/60 s
constexpr int kTapEveryFrames = 6;

engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.PersistentDataPath = std::filesystem::temp_directory_path() / "qx-bench-tap-visit";
    return options;
}

struct Visit {
    Game::ActorFactoryModule* factory = nullptr;
    Game::SelectedReportModule* reports = nullptr;
    Game::PointModule* points = nullptr;
    Game::SdSpawnerModule* spawner = nullptr;
    rx::Disposable fullWatch;
    // The developer log of every scored tap goes nowhere: printing is not the visit's cost.
    engine::Connection quietLog;
};

// The scene's modules as its content lays them out, with the screen kept full by the rule the
// scene controller applies (spawning allowed below the maximum).
Visit Build(engine::Engine& engine) {
    Selvora::VxModule::Database::DatabaseComponentHook::RegisterTemplate(engine.Resources());
    Content::Sound::Register(engine);
    Content::MiniGames::Tap::RegisterTapGame(engine);
    Selvora::Scripts::Utility::NuvelaData::MasterDataManager().SetMaster(
        std::make_shared<const Selvora::VxModule::Database::MasterData>(Dravo::Json::JsonNode::Parse(
            R"({"TapPoints":[{"ID":1,"CharmLevel":1,"Point":10},{"ID":2,"CharmLevel":1,"Point":20}]})")));
    Visit visit;
    visit.quietLog = engine.Logger().AddSink([](const engine::LogEntry&) {});
    auto& modules = engine::GameObject::Create("Modules");
    visit.factory = modules.AddComponent<Game::ActorFactoryModule>();
    visit.reports = modules.AddComponent<Game::SelectedReportModule>();
    visit.points = modules.AddComponent<Game::PointModule>();
    visit.spawner = modules.AddComponent<Game::SdSpawnerModule>();
    auto* areas = modules.AddComponent<Game::MoveAreaModule>();
    auto area = [](const char* name, float x, float width) {
        auto* collider = engine::GameObject::Create(name).AddComponent<engine::BoxCollider2D>();
        collider->transform().SetPosition({x, -1, 0});
        collider->SetSize({width, 6});
        return collider;
    };
    areas->SetWidgets(area("Left", -7, 2), area("Center", 0, 10), area("Right", 7, 2));
    auto& walkers = engine::GameObject::Create("SdActors");
    auto& effects = engine::GameObject::Create("Effects");
    visit.factory->SetWidgets({.SdActorTemplate = engine.Resources().Load(Content::MiniGames::Tap::SdActorPath),
                               .SdActorParent = &walkers.transform(),
                               .EffectTarget = &effects.transform()});
    visit.points->SetFactory(visit.factory);
    visit.spawner->SetFactory(visit.factory);
    modules.AddComponent<Game::TapGameModules>()->SetWidgets({.ActorFactoryModule = visit.factory,
                                                              .SelectedReportModule = visit.reports,
                                                              .PointModule = visit.points,
                                                              .SdSpawnerModule = visit.spawner,
                                                              .MoveAreaModule = areas});
    auto* spawner = visit.spawner;
    visit.fullWatch = visit.factory->SdActorCount.AsObservable().Subscribe(
        [spawner](std::int32_t count) { spawner->CanSpawn.SetValueAndForceNotify(count < kWalkers); });
    visit.spawner->Initialize();  // no game record: the catch-up fills the screen
    visit.spawner->IsFeverTime.SetValue(true);
    return visit;
}

void TapFirstWalker(const Visit& visit) {
    for (auto* walker : visit.factory->SdActors()) {
        auto* reporter = walker->gameObject().GetComponent<Game::SelectedReporter>();
        ui::PointerEventData data;
        engine::Input::Current().SetTouchCount(1);
        reporter->OnPointerDown(data);
        engine::Input::Current().SetTouchCount(0);
        reporter->OnPointerUp(data);
        return;
    }
}

double g_frameNanos = 0;
double g_fanOutNanos = 0;
double g_saveNanos = 0;

void BusyVisitFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>(Options());
        Visit visit = Build(*engine);
        engine->RunFrame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame % kTapEveryFrames == 0) {
                TapFirstWalker(visit);
                // Fever time brings one walker per 0.3 s, so ten taps a second would empty the
                // screen: a new walker takes each scored one's place, which keeps 30 walking.
                visit.factory->SpawnSdActor(false);
            }
            engine->RunFrame();
        }
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        g_frameNanos = elapsed.count() / kFrames;
        state.PauseTiming();
        const bool full = static_cast<int>(visit.factory->SdActors().size()) >= kWalkers;
        visit.fullWatch.Dispose();
        engine.reset();
        state.ResumeTiming();
        if (!full) {
            state.SkipWithError("the screen did not stay full");
            break;
        }
    }
    state.counters["frame_ns"] = g_frameNanos;
}
BENCHMARK(BusyVisitFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void TapFanOut(benchmark::State& state) {
    engine::Engine engine(Options());
    Visit visit = Build(engine);
    engine.RunFrame();
    auto& elsewhere = engine::GameObject::Create("Elsewhere");
    auto tap = std::make_shared<Dravo::Gesture::TapEventData>();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) visit.reports->OnTap(elsewhere, tap);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    g_fanOutNanos = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["fan_out_ns"] = g_fanOutNanos;
    visit.fullWatch.Dispose();
}
BENCHMARK(TapFanOut);

void TapStoredSave(benchmark::State& state) {
    engine::Engine engine(Options());
    Visit visit = Build(engine);
    engine.RunFrame();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) visit.points->SetChar(10);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    g_saveNanos = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["save_ns"] = g_saveNanos;
    if (g_fanOutNanos > 0) state.counters["save_per_fan_out"] = g_saveNanos / g_fanOutNanos;
    if (g_frameNanos > 0) state.counters["save_per_frame"] = g_saveNanos / g_frameNanos;
    visit.fullWatch.Dispose();
}
BENCHMARK(TapStoredSave);

}  // namespace
