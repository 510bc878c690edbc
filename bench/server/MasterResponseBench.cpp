// The master download's answer from body text to MasterResponse (envelope and the 40 tables, one
// parse), beside the raw baseline: simdjson's DOM parse of the same bytes, its parser allocated
// and the padded copy made once, outside the timing. read_ratio is the response's time over the
// baseline's; the target is at most 2.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "game/server/response/MasterResponse.h"

namespace {

using Selvora::VxModule::Network::Response::MasterResponse;
using Clock = std::chrono::steady_clock;

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

double MillisPer(Clock::duration total, const benchmark::State& state) {
    return std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(state.iterations());
}

void BM_MasterResponseRatio(benchmark::State& state) {
    const std::string body = ReadFile(QX_SAMPLE_MASTER_JSON);
    const simdjson::padded_string padded(body);
    simdjson::dom::parser parser;
    if (body.empty() || parser.allocate(body.size()) != simdjson::SUCCESS) {
        state.SkipWithError("no sample master document (it is written at build time)");
        return;
    }
    Clock::duration raw{}, read{};
    for (auto _ : state) {
        auto start = Clock::now();
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(padded).get(root));
        raw += Clock::now() - start;

        start = Clock::now();
        const MasterResponse response(body);
        benchmark::DoNotOptimize(response.MasterData().get());
        read += Clock::now() - start;
    }
    state.counters["baseline_ms"] = MillisPer(raw, state);
    state.counters["read_ms"] = MillisPer(read, state);
    state.counters["read_ratio"] = MillisPer(read, state) / MillisPer(raw, state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_MasterResponseRatio)->Unit(benchmark::kMillisecond);

}  // namespace
