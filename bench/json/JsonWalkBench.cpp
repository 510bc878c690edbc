// Reading a master-data sized document field by field: JsonNode against a plain Boost.JSON walk of
// the same text. Both walks copy each text into a std::string, as a record constructor does. The
// ratio's raw side parses into an arena as JsonNode does, so it measures only what the node adds;
// BM_Raw* without "Arena" use Boost.JSON's default allocator.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"

namespace {

using Dravo::Json::JsonNode;

constexpr int TableCount = 40;
constexpr int RowsPerTable = 500;
const char* const IntKeys[] = {"ID", "CharacterID", "Rarity", "SortOrder"};
const char* const TextKeys[] = {"Name", "Description", "ImagePath"};
const char* const FloatKeys[] = {"Rate", "Scale"};
const char* const BoolKeys[] = {"IsOpen"};

std::string TableName(int table) { return "Table" + std::to_string(table); }

// About 5 MB: 40 tables of 500 rows, each row four integers, three texts, two floats and a flag.
const std::string& Document() {
    static const std::string text = [] {
        boost::json::object root;
        for (int t = 0; t < TableCount; ++t) {
            boost::json::array rows;
            for (int r = 0; r < RowsPerTable; ++r) {
                const std::int64_t id = t * 100000 + r;
                boost::json::object row;
                row["ID"] = id;
                row["CharacterID"] = id % 97;
                row["Rarity"] = r % 5 + 1;
                row["SortOrder"] = RowsPerTable - r;
                row["Name"] = "Row name " + std::to_string(id);
                row["Description"] =
                    "A longer description text of row " + std::to_string(id) + ", for the shop panel.";
                row["ImagePath"] = "Texture/Table" + std::to_string(t) + "/Image_" + std::to_string(r);
                row["Rate"] = 0.25 + r * 0.5;
                row["Scale"] = 1.0 / (r + 1.0);
                row["IsOpen"] = r % 3 == 0;
                rows.emplace_back(std::move(row));
            }
            root[TableName(t)] = std::move(rows);
        }
        return boost::json::serialize(root);
    }();
    return text;
}

const std::vector<std::string>& TableNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int t = 0; t < TableCount; ++t) all.push_back(TableName(t));
        return all;
    }();
    return names;
}

struct Sink {
    std::int64_t ints = 0;
    double floats = 0;
    std::size_t textBytes = 0;
    int flags = 0;
};

void RawWalk(const boost::json::value& root, Sink& sink) {
    const boost::json::object& tables = root.as_object();
    for (const std::string& name : TableNames()) {
        const boost::json::array& rows = tables.at(name).as_array();
        for (const boost::json::value& rowValue : rows) {
            const boost::json::object& row = rowValue.as_object();
            for (const char* key : IntKeys) sink.ints += row.at(key).as_int64();
            for (const char* key : TextKeys) sink.textBytes += std::string(row.at(key).as_string()).size();
            for (const char* key : FloatKeys) sink.floats += row.at(key).as_double();
            for (const char* key : BoolKeys) sink.flags += row.at(key).as_bool() ? 1 : 0;
        }
    }
}

void NodeWalk(const JsonNode& root, Sink& sink) {
    for (const std::string& name : TableNames()) {
        const JsonNode rows = root[name];
        const int count = rows.Count();
        for (int i = 0; i < count; ++i) {
            const JsonNode row = rows[i];
            for (const char* key : IntKeys) sink.ints += row[key].Get<std::int64_t>();
            for (const char* key : TextKeys)
                sink.textBytes += row[key].Get<std::optional<std::string>>()->size();
            for (const char* key : FloatKeys) sink.floats += row[key].Get<double>();
            for (const char* key : BoolKeys) sink.flags += row[key].Get<bool>() ? 1 : 0;
        }
    }
}

void SetSize(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
    state.counters["doc_MB"] = static_cast<double>(Document().size()) / (1024.0 * 1024.0);
}

void BM_RawParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(boost::json::parse(Document()));
    SetSize(state);
}

void BM_RawArenaParse(benchmark::State& state) {
    for (auto _ : state) {
        boost::json::monotonic_resource arena;
        benchmark::DoNotOptimize(boost::json::parse(Document(), &arena));
    }
    SetSize(state);
}

void BM_NodeParse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(JsonNode::Parse(Document()));
    SetSize(state);
}

void BM_RawParseAndWalk(benchmark::State& state) {
    for (auto _ : state) {
        Sink sink;
        RawWalk(boost::json::parse(Document()), sink);
        benchmark::DoNotOptimize(sink);
    }
    SetSize(state);
}

void BM_NodeParseAndWalk(benchmark::State& state) {
    for (auto _ : state) {
        Sink sink;
        NodeWalk(JsonNode::Parse(Document()), sink);
        benchmark::DoNotOptimize(sink);
    }
    SetSize(state);
}

void BM_RawWalk(benchmark::State& state) {
    const boost::json::value root = boost::json::parse(Document());
    for (auto _ : state) {
        Sink sink;
        RawWalk(root, sink);
        benchmark::DoNotOptimize(sink);
    }
}

void BM_NodeWalk(benchmark::State& state) {
    const JsonNode root = JsonNode::Parse(Document());
    for (auto _ : state) {
        Sink sink;
        NodeWalk(root, sink);
        benchmark::DoNotOptimize(sink);
    }
}

// Both walks side by side in one run, so their ratio is a counter: walk_ratio is JsonNode's walk
// time over the raw walk's, total_ratio the same with each parse included.
void BM_WalkRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration rawWalk{}, nodeWalk{}, rawTotal{}, nodeTotal{};
    for (auto _ : state) {
        // Each side's document is dropped before the other side parses, outside the timed span.
        Sink raw, node;
        {
            boost::json::monotonic_resource arena;
            const auto t0 = Clock::now();
            const boost::json::value parsed = boost::json::parse(Document(), &arena);
            const auto t1 = Clock::now();
            RawWalk(parsed, raw);
            const auto t2 = Clock::now();
            rawWalk += t2 - t1;
            rawTotal += t2 - t0;
        }
        {
            const auto t0 = Clock::now();
            const JsonNode root = JsonNode::Parse(Document());
            const auto t1 = Clock::now();
            NodeWalk(root, node);
            const auto t2 = Clock::now();
            nodeWalk += t2 - t1;
            nodeTotal += t2 - t0;
        }
        benchmark::DoNotOptimize(raw);
        benchmark::DoNotOptimize(node);
        if (raw.ints != node.ints || raw.textBytes != node.textBytes || raw.flags != node.flags) {
            state.SkipWithError("the two walks read different values");
            break;
        }
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["raw_walk_ms"] = ms(rawWalk);
    state.counters["node_walk_ms"] = ms(nodeWalk);
    state.counters["walk_ratio"] = ms(nodeWalk) / ms(rawWalk);
    state.counters["raw_total_ms"] = ms(rawTotal);
    state.counters["node_total_ms"] = ms(nodeTotal);
    state.counters["total_ratio"] = ms(nodeTotal) / ms(rawTotal);
    SetSize(state);
}

}  // namespace

BENCHMARK(BM_RawParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawArenaParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodeParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodeWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawParseAndWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodeParseAndWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkRatio)->Unit(benchmark::kMillisecond);
