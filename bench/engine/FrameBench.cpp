// Cost of one engine frame with 1,000 idle components and 100 every-frame subscriptions, beside
// a plain loop over 1,100 std::function calls; the ratio is printed as a counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/observables/EveryUpdate.h"

namespace {

constexpr int kComponents = 1000;
constexpr int kSubscriptions = 100;

struct Idle : engine::Component {
    void Update() override {}
};

double g_rawNanosPerFrame = 0;

// Wall time per iteration of the loop, measured around it, for the ratio between benchmarks.
template <typename Body>
double NanosPerIteration(benchmark::State& state, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body();
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return state.iterations() > 0 ? elapsed.count() / static_cast<double>(state.iterations()) : 0;
}

void RawBaseline(benchmark::State& state) {
    std::vector<std::function<void()>> calls;
    std::int64_t sink = 0;
    for (int i = 0; i < kComponents + kSubscriptions; ++i) calls.emplace_back([&sink] { ++sink; });
    g_rawNanosPerFrame = NanosPerIteration(state, [&] {
        for (auto& call : calls) call();
        benchmark::DoNotOptimize(sink);
    });
    state.counters["ns_per_frame"] = g_rawNanosPerFrame;
}
BENCHMARK(RawBaseline);

void EngineFrame(benchmark::State& state) {
    engine::EngineOptions options;
    options.PersistentDataPath = "bench-persistent";
    engine::Engine engine(options);
    for (int i = 0; i < kComponents / 10; ++i) {
        auto& object = engine::GameObject::Create("Holder");
        for (int k = 0; k < 10; ++k) object.AddComponent<Idle>();
    }
    std::int64_t sink = 0;
    std::vector<rx::Disposable> subscriptions;
    for (int i = 0; i < kSubscriptions; ++i)
        subscriptions.push_back(rx::EveryUpdate().Subscribe([&sink](std::int64_t) { ++sink; }));
    engine.RunFrame();  // the Start step
    const double perFrame = NanosPerIteration(state, [&] {
        engine.RunFrame();
        benchmark::DoNotOptimize(sink);
    });
    state.counters["ns_per_frame"] = perFrame;
    if (g_rawNanosPerFrame > 0) state.counters["x_raw_loop"] = perFrame / g_rawNanosPerFrame;
}
BENCHMARK(EngineFrame);

}  // namespace
