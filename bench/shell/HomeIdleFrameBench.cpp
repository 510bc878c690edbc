// Cost of an idle frame at home with every manager started: the main-job script played against
// the embedded stand-in to the end of home's login chain, then frames with nothing to do, beside
// a plain loop of 1,000 std::function calls; the ratio is a counter.
//
// Instructions a frame, repeatable (the clock is virtual, the stand-in idle): callgrind collects
// only inside CountedFrame, over a fixed number of frames; tools/run-idle-frame.sh runs it and
// prints the count a frame against the budget of 50,000.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "bench/support/PlayThrough.h"

namespace {

constexpr int kIdleFrames = 300;  // the fixed count the script divides by
constexpr int kSettleFrames = 120;

double g_rawNanos = 0;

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
    for (int i = 0; i < 1000; ++i) calls.emplace_back([&sink] { ++sink; });
    g_rawNanos = NanosPerIteration(state, [&] {
        for (auto& call : calls) call();
        benchmark::DoNotOptimize(sink);
    });
    state.counters["ns_per_loop"] = g_rawNanos;
}
BENCHMARK(RawBaseline);

[[gnu::noinline]] void CountedFrame(engine::Engine& engine) { engine.RunFrame(); }

void HomeIdleFrame(benchmark::State& state) {
    qx::bench::PlayThrough play("home-idle");
    bool ended = play.Play("main-job.play") == 0;
    // The last notice's fade and the transfers' ends.
    for (int i = 0; ended && i < kSettleFrames; ++i) play.Engine().RunFrame();
    if (ended) {
        const double perFrame = NanosPerIteration(state, [&] { CountedFrame(play.Engine()); });
        state.counters["ns_per_frame"] = perFrame;
        if (g_rawNanos > 0) state.counters["x_raw_loop"] = perFrame / g_rawNanos;
    } else {
        for (auto _ : state) {
        }
        state.SkipWithError("the main-job script did not end");
    }
}
BENCHMARK(HomeIdleFrame)->Iterations(kIdleFrames);

}  // namespace
