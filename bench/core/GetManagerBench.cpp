// Cost of DiExtends::GetManager with 30 managers under the root, asking for the last one made (the
// search visits every manager object before it), beside plain typed scans over the same 30
// managers held in a vector: one comparing type ids, one casting each; the ratios are counters.
//
// Instructions a call: run under callgrind, collecting only inside AskForLast, and divide the
// total by the iterations the benchmark prints:
//   valgrind --tool=callgrind --toggle-collect='*AskForLast*' bench_GetManagerBench
//       --benchmark_filter='^GetManager$' --benchmark_min_time=0.01
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/container/BaseManager.h"
#include "framework/core/container/DiExtends.h"
#include "platform/engine/Engine.h"

namespace {

constexpr int kManagers = 30;

template <int N>
class BenchManager : public Dravo::Di::BaseManager {};

using Last = BenchManager<kManagers - 1>;

double g_rawNanosPerCall = 0;
double g_typedNanosPerCall = 0;

[[gnu::noinline]] Last& AskForLast() { return Dravo::Di::DiExtends::GetManager<Last>(nullptr); }

template <typename Body>
double NanosPerIteration(benchmark::State& state, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body();
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return state.iterations() > 0 ? elapsed.count() / static_cast<double>(state.iterations()) : 0;
}

engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.PersistentDataPath = std::filesystem::temp_directory_path() / "qx-bench-get-manager";
    return options;
}

template <int... N>
std::vector<Dravo::Di::BaseManager*> MakeAll(std::integer_sequence<int, N...>) {
    return {&Dravo::Di::DiExtends::GetManager<BenchManager<N>>(nullptr)...};
}

void RawScan(benchmark::State& state) {
    engine::Engine engine(Options());
    const std::vector<Dravo::Di::BaseManager*> managers =
        MakeAll(std::make_integer_sequence<int, kManagers>());
    g_rawNanosPerCall = NanosPerIteration(state, [&] {
        Last* found = nullptr;
        for (Dravo::Di::BaseManager* m : managers)
            if ((found = dynamic_cast<Last*>(m)) != nullptr) break;
        benchmark::DoNotOptimize(found);
    });
    state.counters["ns_per_call"] = g_rawNanosPerCall;
}
BENCHMARK(RawScan);

void TypedScan(benchmark::State& state) {
    engine::Engine engine(Options());
    const std::vector<Dravo::Di::BaseManager*> managers =
        MakeAll(std::make_integer_sequence<int, kManagers>());
    g_typedNanosPerCall = NanosPerIteration(state, [&] {
        Last* found = nullptr;
        for (Dravo::Di::BaseManager* m : managers) {
            if (&typeid(*m) == &typeid(Last)) {
                found = static_cast<Last*>(m);
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    });
    state.counters["ns_per_call"] = g_typedNanosPerCall;
}
BENCHMARK(TypedScan);

void GetManager(benchmark::State& state) {
    engine::Engine engine(Options());
    (void)MakeAll(std::make_integer_sequence<int, kManagers>());
    const double perCall = NanosPerIteration(state, [&] {
        Last& found = AskForLast();
        benchmark::DoNotOptimize(&found);
    });
    state.counters["ns_per_call"] = perCall;
    if (g_rawNanosPerCall > 0) state.counters["x_cast_scan"] = perCall / g_rawNanosPerCall;
    if (g_typedNanosPerCall > 0) state.counters["x_typed_scan"] = perCall / g_typedNanosPerCall;
}
BENCHMARK(GetManager);

}  // namespace
