// Wall time of the whole default play-through (content/scripts/default.play) against the embedded
// stand-in, from a fresh data folder to the script's end, beside the main-job script alone; the
// ratio is a counter. Meant for the release build, where it should stay under a minute.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/PlayThrough.h"

namespace {

double g_mainJobSeconds = 0;

double SecondsOf(benchmark::State& state, const char* script) {
    double seconds = 0;
    for (auto _ : state) {
        qx::bench::PlayThrough play("play-through");
        const auto start = std::chrono::steady_clock::now();
        const int status = play.Play(script);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (status != 0) state.SkipWithError("the script did not end");
    }
    return state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0;
}

void MainJobScript(benchmark::State& state) {
    g_mainJobSeconds = SecondsOf(state, "main-job.play");
    state.counters["s_per_play"] = g_mainJobSeconds;
}
BENCHMARK(MainJobScript)->Iterations(1)->Unit(benchmark::kSecond);

void DefaultScript(benchmark::State& state) {
    const double seconds = SecondsOf(state, "default.play");
    state.counters["s_per_play"] = seconds;
    if (g_mainJobSeconds > 0) state.counters["x_main_job"] = seconds / g_mainJobSeconds;
}
BENCHMARK(DefaultScript)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
