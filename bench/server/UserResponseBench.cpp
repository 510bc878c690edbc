// The all-data answer read into UserResponse (envelope and profile, one parse) beside simdjson's
// DOM parse of the same bytes with its parser allocated once; both times and their ratio are
// counters of BM_Ratio.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "game/server/response/UserResponse.h"

namespace {

using Selvora::VxModule::Network::Response::UserResponse;

// Times the building of a UserResponse against a bare simdjson parse of one sample text, which is
// read from disk on first use and then kept for the whole run, so file reading stays out of the
// loops. Each benchmark asks Usable first, and an empty text ends it with an error instead of a
// figure. Two benchmarks time one side each and report throughput, while the last runs both sides
// within each iteration.
const std::string& Body() {
    static const std::string text = [] {
        // A file that cannot be opened leaves the stream without content, so the text comes out
        // empty rather than throwing; Usable tests for exactly that.
        std::ifstream in(QX_SAMPLE_PLAYER_JSON, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }();
    return text;
}

bool Usable(benchmark::State& state) {
    if (!Body().empty()) return true;
    state.SkipWithError("no sample all-data answer at " QX_SAMPLE_PLAYER_JSON);
    return false;
}

void BM_SimdjsonDom(benchmark::State& state) {
    if (!Usable(state)) return;
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(Body());
    for (auto _ : state) {
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(padded).get(root));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(Body().size()));
}

void BM_UserResponse(benchmark::State& state) {
    if (!Usable(state)) return;
    for (auto _ : state) {
        const UserResponse response(Body());
        // Handing over the address makes the object escape, so the compiler cannot drop its
        // construction as unused.
        benchmark::DoNotOptimize(&response);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(Body().size()));
}

void BM_Ratio(benchmark::State& state) {
    if (!Usable(state)) return;
    using Clock = std::chrono::steady_clock;
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(Body());
    Clock::duration raw{}, built{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(padded).get(root));
        const auto t1 = Clock::now();
        const UserResponse response(Body());
        benchmark::DoNotOptimize(&response);
        // The clock is read while the response is still alive, so its destruction falls outside
        // the built span, whereas BM_UserResponse counts it.
        const auto t2 = Clock::now();
        raw += t1 - t0;
        built += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["simdjson_us"] = std::chrono::duration<double, std::micro>(raw).count() / n;
    state.counters["user_response_us"] = std::chrono::duration<double, std::micro>(built).count() / n;
    // The iteration count cancels out, so the totals divide directly: 3 s built over 2 s raw gives
    // 1.5.
    state.counters["ratio"] = std::chrono::duration<double>(built).count() / std::chrono::duration<double>(raw).count();
}

BENCHMARK(BM_SimdjsonDom);
BENCHMARK(BM_UserResponse);
BENCHMARK(BM_Ratio);

}  // namespace
