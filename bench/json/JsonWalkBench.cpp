// Reading a master-data sized document field by field: JsonNode against a raw walk of the same
// parser's tree (the node tree's values read directly, each key found by a plain linear search),
// and the node's parse against the raw baseline, simdjson's DOM parse of the same bytes with its
// parser allocated once. Every walk copies each text into a std::string, as a record constructor
// does.
#include <benchmark/benchmark.h>

#include <boost/json.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/Baseline.h"
#include "framework/core/json/JsonNode.h"

namespace {

using Dravo::Json::JsonNode;
namespace detail = Dravo::Json::detail;
constexpr int TableCount = 40;
constexpr int RowsPerTable = 500;
// The four key lists drive all three walks, so each walk asks for the same ten fields a row in the
// same order. A key spelled differently here than in Document() would be looked up and not found.
const char* const IntKeys[] = {"ID", "CharacterID", "Rarity", "SortOrder"};
const char* const TextKeys[] = {"Name", "Description", "ImagePath"};
const char* const FloatKeys[] = {"Rate", "Scale"};
const char* const BoolKeys[] = {"IsOpen"};

// Shared by the writer and by TableNames(), so the names asked for are the names written.
std::string TableName(int table) { return "Table" + std::to_string(table); }

// About 5 MB: 40 tables of 500 rows, each row four integers, three texts, two floats and a flag.
const std::string& Document() {
    // Built on the first call and kept, so later calls, some of them inside timed spans, only
    // return the reference.
    static const std::string text = [] {
        boost::json::object root;
        for (int t = 0; t < TableCount; ++t) {
            boost::json::array rows;
            for (int r = 0; r < RowsPerTable; ++r) {
                // Unique over the whole document, since r stays below 100000: table 3, row 7 gives
                // 300007, and its CharacterID is 300007 % 97 = 83. The largest, 3900499, fits an
                // int before it is widened.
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
                // Ends in .25 or .75, so it is never a whole number: row 3 gives 1.75.
                row["Rate"] = 0.25 + r * 0.5;
                row["Scale"] = 1.0 / (r + 1.0);
                // True for rows 0, 3, 6 and so on, 167 of the 500, so a full walk counts 6680
                // flags.
                row["IsOpen"] = r % 3 == 0;
                rows.emplace_back(std::move(row));
            }
            root[TableName(t)] = std::move(rows);
        }
        return boost::json::serialize(root);
    }();
    return text;
}

// Made once, so no walk pays for formatting the names.
const std::vector<std::string>& TableNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int t = 0; t < TableCount; ++t) all.push_back(TableName(t));
        return all;
    }();
    return names;
}

// What one walk read, summed so that the reads have a visible result and the walks can be
// compared. The IDs alone add up to 39,004,990,000, more than 32 bits hold.
struct Sink {
    std::int64_t ints = 0;
    double floats = 0;
    std::size_t textBytes = 0;
    int flags = 0;
};

// Returns the first member with the key, or a shared empty value when there is none, so the
// reference stays valid either way. The value passed must be an object: size also serves as the
// element count of an array and the length of a text.
const detail::Value& Member(const detail::Value& object, std::string_view key) {
    for (std::uint32_t i = 0; i < object.size; ++i) {
        if (object.members[i].key->Is(key)) return object.members[i].value;
    }
    static const detail::Value nothing;
    return nothing;
}

// Reads integer, real and flag straight from the value without checking its kind, which holds only
// because Document() fixes the type of each key.
void RawWalk(const detail::Value& root, Sink& sink) {
    for (const std::string& name : TableNames()) {
        const detail::Value& rows = Member(root, name);
        for (std::uint32_t r = 0; r < rows.size; ++r) {
            const detail::Value& row = rows.elements[r];
            for (const char* key : IntKeys) sink.ints += Member(row, key).integer;
            for (const char* key : TextKeys) {
                const detail::Value& text = Member(row, key);
                // The temporary string is there for its copy, the same work the other two walks do
                // for a text.
                sink.textBytes += std::string(text.text, text.size).size();
            }
            for (const char* key : FloatKeys) sink.floats += Member(row, key).real;
            for (const char* key : BoolKeys) sink.flags += Member(row, key).flag ? 1 : 0;
        }
    }
}

// The document is known to hold what is read, so errors are not looked at.
void SimdjsonWalk(simdjson::dom::element root, Sink& sink) {
    simdjson::dom::object tables;
    // A missing table or a row of the wrong kind ends the walk early, leaving totals that fall
    // short of the other walks'. A single field that fails to read just adds nothing.
    if (root.get(tables) != simdjson::SUCCESS) return;
    for (const std::string& name : TableNames()) {
        simdjson::dom::array rows;
        if (tables[name].get(rows) != simdjson::SUCCESS) return;
        for (simdjson::dom::element rowValue : rows) {
            simdjson::dom::object row;
            if (rowValue.get(row) != simdjson::SUCCESS) return;
            std::int64_t integer = 0;
            std::string_view text;
            double real = 0;
            bool flag = false;
            for (const char* key : IntKeys)
                if (row[key].get(integer) == simdjson::SUCCESS) sink.ints += integer;
            for (const char* key : TextKeys)
                if (row[key].get(text) == simdjson::SUCCESS) sink.textBytes += std::string(text).size();
            for (const char* key : FloatKeys)
                if (row[key].get(real) == simdjson::SUCCESS) sink.floats += real;
            for (const char* key : BoolKeys)
                if (row[key].get(flag) == simdjson::SUCCESS) sink.flags += flag ? 1 : 0;
        }
    }
}

void NodeWalk(const JsonNode& root, Sink& sink) {
    for (const std::string& name : TableNames()) {
        const JsonNode rows = root[name];
        // Asked for once a table, so the loop does not pay for a call on each row.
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
    // Counts the document once an iteration, though an iteration parses it twice and walks it
    // three times, so the bytes per second describe the whole iteration and not one parse.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
    state.counters["doc_MB"] = static_cast<double>(Document().size()) / (1024.0 * 1024.0);
}

// Compares the exact totals; floats is left out, so a difference there does not stop the run.
bool Same(const Sink& a, const Sink& b) {
    return a.ints == b.ints && a.textBytes == b.textBytes && a.flags == b.flags;
}

// Everything side by side in one run, so the ratios are counters: walk_ratio is JsonNode's walk
// over the raw walk of the same tree, parse_ratio JsonNode::Parse over the baseline parse, and
// simdjson_walk_ms what the same walk costs on simdjson's own tree, for comparison.
void BM_WalkRatio(benchmark::State& state) {
    Bench::SimdjsonBaseline baseline(Document());
    // Parsed outside the timing and kept for the whole run, because raw and both walks of the node
    // tree depend on it.
    const JsonNode root = JsonNode::Parse(Document());
    const detail::Value* raw = detail::ValueOf(root);
    if (!baseline.ok() || raw == nullptr) {
        state.SkipWithError("the document does not parse");
        return;
    }
    Bench::SpanClock baseParse, nodeParse, rawWalk, nodeWalk, simdWalk;
    for (auto _ : state) {
        baseParse.Time([&] { benchmark::DoNotOptimize(baseline.Parse()); });
        // The temporary node is destroyed at the end of the statement, so its release falls inside
        // this span.
        nodeParse.Time([&] { benchmark::DoNotOptimize(JsonNode::Parse(Document()).Count()); });
        // Fresh each iteration, so totals do not carry over and each round is checked by itself.
        Sink fromRaw, fromNode, fromSimd;
        rawWalk.Time([&] { RawWalk(*raw, fromRaw); });
        nodeWalk.Time([&] { NodeWalk(root, fromNode); });
        // Fetched again after this iteration's Parse(), since a simdjson element is valid only
        // until its parser parses again.
        const simdjson::dom::element simdRoot = baseline.Root();
        simdWalk.Time([&] { SimdjsonWalk(simdRoot, fromSimd); });
        benchmark::DoNotOptimize(fromRaw);
        benchmark::DoNotOptimize(fromNode);
        benchmark::DoNotOptimize(fromSimd);
        // Outside the timed spans, so the check adds nothing to the ratios.
        if (!Same(fromRaw, fromNode) || !Same(fromRaw, fromSimd)) {
            state.SkipWithError("the walks read different values");
            break;
        }
    }
    state.counters["baseline_parse_ms"] = baseParse.MillisPer(state);
    state.counters["node_parse_ms"] = nodeParse.MillisPer(state);
    state.counters["parse_ratio"] = nodeParse.MillisPer(state) / baseParse.MillisPer(state);
    state.counters["raw_walk_ms"] = rawWalk.MillisPer(state);
    state.counters["node_walk_ms"] = nodeWalk.MillisPer(state);
    // A value of 1 would mean JsonNode adds no cost to the raw walk; 12 ms over 4 ms would print
    // 3.
    state.counters["walk_ratio"] = nodeWalk.MillisPer(state) / rawWalk.MillisPer(state);
    state.counters["simdjson_walk_ms"] = simdWalk.MillisPer(state);
    SetSize(state);
}

}  // namespace

// The benchmark's own time column covers all the steps of an iteration together; the separate
// costs are in the counters.
BENCHMARK(BM_WalkRatio)->Unit(benchmark::kMillisecond);
