// The master answer from text to MasterData, beside a plain Boost.JSON parse of the same bytes, and
// the memory the built MasterData holds.
//
// build_ratio is the time of JsonNode::Parse plus the 40 tables over the raw parse with Boost.JSON's
// default allocator (the ordinary call). held_bytes is the heap the MasterData keeps after its
// reading: glibc's in-use bytes (arena plus mapped chunks, mallinfo2) with the parsed document
// alive, before and after the build, so the parse's own memory and the reading's temporaries are not
// counted. held_ratio is that over the document's size in bytes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <boost/json.hpp>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterData.h"

namespace {

using Dravo::Json::JsonNode;
using Selvora::VxModule::Database::MasterData;

const std::string& Document() {
    static const std::string text = [] {
        std::ifstream in(QX_SAMPLE_MASTER_JSON, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }();
    return text;
}

void SetSize(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Document().size()));
}

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

bool Usable(benchmark::State& state) {
    if (!Document().empty()) return true;
    state.SkipWithError("no sample master document at " QX_SAMPLE_MASTER_JSON);
    return false;
}

void BM_RawParse(benchmark::State& state) {
    if (!Usable(state)) return;
    for (auto _ : state) {
        boost::json::value parsed = boost::json::parse(Document());
        benchmark::DoNotOptimize(parsed);
    }
    SetSize(state);
}

void BM_MasterDataBuild(benchmark::State& state) {
    if (!Usable(state)) return;
    for (auto _ : state) {
        const MasterData master(JsonNode::Parse(Document()));
        benchmark::DoNotOptimize(&master);
    }
    SetSize(state);
}

// Both in one run, so their ratio and the held memory are counters.
void BM_BuildRatio(benchmark::State& state) {
    if (!Usable(state)) return;
    using Clock = std::chrono::steady_clock;
    Clock::duration raw{}, build{};
    std::size_t held = 0;
    for (auto _ : state) {
        {
            const auto t0 = Clock::now();
            boost::json::value parsed = boost::json::parse(Document());
            raw += Clock::now() - t0;
            benchmark::DoNotOptimize(parsed);
        }
        {
            // The heap is looked at between the parse and the tables, outside the timed spans.
            auto t0 = Clock::now();
            const JsonNode root = JsonNode::Parse(Document());
            build += Clock::now() - t0;
            const std::size_t before = HeapInUse();
            t0 = Clock::now();
            auto master = std::make_unique<const MasterData>(root);
            build += Clock::now() - t0;
            held = HeapInUse() - before;
            benchmark::DoNotOptimize(master.get());
        }
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["raw_parse_ms"] = ms(raw);
    state.counters["build_ms"] = ms(build);
    state.counters["build_ratio"] = ms(build) / ms(raw);
    state.counters["document_bytes"] = static_cast<double>(Document().size());
    state.counters["held_bytes"] = static_cast<double>(held);
    state.counters["held_ratio"] = static_cast<double>(held) / static_cast<double>(Document().size());
    SetSize(state);
}

}  // namespace

BENCHMARK(BM_RawParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasterDataBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildRatio)->Unit(benchmark::kMillisecond);
