// The master answer from text to MasterData, beside the raw baseline (simdjson's DOM parse of the
// same bytes, its parser allocated once), for the sample document and the 9 MB one of the same
// tables; and the heap the build takes.
//
// build_ratio: JsonNode::Parse plus the 40 tables over the baseline parse; the MasterData's own
// release is timed apart (destroy_ms).
// peak_ratio: the most heap held at once during the build (tree and rows both alive), over the
// document's size; held_ratio: the heap the MasterData keeps once the tree is gone, over the same.
// Heap is counted by replacing the allocation functions (bench/support/HeapCounter.h).
//
// tables_ratio (BM_TablesFromTree): the 40 tables alone from a tree parsed beforehand, over the
// baseline parse.
//
// BM_ReaderCandidates keeps the measurement that chose the reader: the baseline, a simdjson parse
// with a parser of its own per document (as a document that outlives the call needs), JsonNode::Parse
// (the reader of our own filling the node tree) and the reference reader it is checked against
// (Boost.JSON's streaming parser filling the same tree, the reader before it), each with its peak heap.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/support/Baseline.h"
#include "bench/support/HeapCounter.h"
#include "framework/core/json/JsonDocument.h"
#include "framework/core/json/JsonNode.h"
#include "game/data/master/MasterData.h"

namespace {

using Bench::HeapCounter;
using Dravo::Json::JsonNode;
using Selvora::VxModule::Database::MasterData;

const std::string& Sample() {
    static const std::string text = Bench::ReadFile(QX_SAMPLE_MASTER_JSON);
    return text;
}

const std::string& Large() {
    static const std::string text = Bench::ReadFile(QX_SAMPLE_LARGE_MASTER_JSON);
    return text;
}

const std::string& Document(const benchmark::State& state) { return state.range(0) == 0 ? Sample() : Large(); }

void SetSize(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.SetLabel(state.range(0) == 0 ? "sample" : "large");
    state.counters["document_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}

bool Usable(benchmark::State& state, const std::string& text, Bench::SimdjsonBaseline& baseline) {
    if (!text.empty() && baseline.ok()) return true;
    state.SkipWithError("no readable master document (the sample data is written at build time)");
    return false;
}

// Both in one run, so their ratio and the heap are counters.
void BM_BuildRatio(benchmark::State& state) {
    const std::string& text = Document(state);
    Bench::SimdjsonBaseline baseline(text);
    if (!Usable(state, text, baseline)) return;
    Bench::SpanClock raw, build, destroy;
    std::size_t peak = 0, held = 0;
    for (auto _ : state) {
        raw.Time([&] { benchmark::DoNotOptimize(baseline.Parse()); });
        const std::size_t before = HeapCounter::current;
        HeapCounter::ResetPeak();
        std::unique_ptr<const MasterData> master;
        // The tree is let go inside the build (the master keeps none of it); the master itself
        // is let go in a span of its own, so the build never pays for the one before.
        build.Time([&] { master = std::make_unique<const MasterData>(JsonNode::Parse(text)); });
        peak = HeapCounter::peak - before;
        held = HeapCounter::current - before;
        benchmark::DoNotOptimize(master.get());
        destroy.Time([&] { master.reset(); });
    }
    const double size = static_cast<double>(text.size());
    state.counters["baseline_ms"] = raw.MillisPer(state);
    state.counters["build_ms"] = build.MillisPer(state);
    state.counters["build_ratio"] = build.MillisPer(state) / raw.MillisPer(state);
    state.counters["destroy_ms"] = destroy.MillisPer(state);
    state.counters["peak_ratio"] = static_cast<double>(peak) / size;
    state.counters["held_ratio"] = static_cast<double>(held) / size;
    SetSize(state, text);
}
BENCHMARK(BM_BuildRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The tables alone, from a tree parsed outside the timing: what the build adds to the parse.
void BM_TablesFromTree(benchmark::State& state) {
    const std::string& text = Document(state);
    Bench::SimdjsonBaseline baseline(text);
    if (!Usable(state, text, baseline)) return;
    const JsonNode root = JsonNode::Parse(text);
    Bench::SpanClock raw, tables;
    for (auto _ : state) {
        raw.Time([&] { benchmark::DoNotOptimize(baseline.Parse()); });
        std::unique_ptr<const MasterData> master;
        tables.Time([&] { master = std::make_unique<const MasterData>(root); });
        benchmark::DoNotOptimize(master.get());
        master.reset();
    }
    state.counters["baseline_ms"] = raw.MillisPer(state);
    state.counters["tables_ms"] = tables.MillisPer(state);
    state.counters["tables_ratio"] = tables.MillisPer(state) / raw.MillisPer(state);
    SetSize(state, text);
}
BENCHMARK(BM_TablesFromTree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReaderCandidates(benchmark::State& state) {
    const std::string& text = Document(state);
    Bench::SimdjsonBaseline baseline(text);
    if (!Usable(state, text, baseline)) return;
    Bench::SpanClock raw, ownParser, node, reference;
    std::size_t ownParserPeak = 0, nodePeak = 0;
    for (auto _ : state) {
        raw.Time([&] { benchmark::DoNotOptimize(baseline.Parse()); });
        std::size_t before = HeapCounter::current;
        HeapCounter::ResetPeak();
        ownParser.Time([&] {
            simdjson::dom::parser parser;
            simdjson::dom::element root;
            benchmark::DoNotOptimize(parser.parse(text).get(root));
        });
        ownParserPeak = HeapCounter::peak - before;
        before = HeapCounter::current;
        HeapCounter::ResetPeak();
        node.Time([&] { benchmark::DoNotOptimize(JsonNode::Parse(text).Count()); });
        nodePeak = HeapCounter::peak - before;
        reference.Time([&] { benchmark::DoNotOptimize(Dravo::Json::detail::ReadWithBoost(text).get()); });
    }
    const double size = static_cast<double>(text.size());
    state.counters["baseline_ms"] = raw.MillisPer(state);
    state.counters["simdjson_own_parser_ratio"] = ownParser.MillisPer(state) / raw.MillisPer(state);
    state.counters["simdjson_peak_ratio"] = static_cast<double>(ownParserPeak) / size;
    state.counters["node_parse_ratio"] = node.MillisPer(state) / raw.MillisPer(state);
    state.counters["node_peak_ratio"] = static_cast<double>(nodePeak) / size;
    state.counters["reference_parse_ratio"] = reference.MillisPer(state) / raw.MillisPer(state);
    SetSize(state, text);
}
BENCHMARK(BM_ReaderCandidates)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
