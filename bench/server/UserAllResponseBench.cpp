// The all-data answer from body text to the player's records: UserAllResponse read (one parse),
// then the profile merged with its token stored and the sixteen collections set as the title
// scene stores them after login, beside the raw baseline: simdjson's DOM parse of the same
// bytes, its parser allocated and the padded copy made once, outside the timing. store_ratio is
// the read and store's time over the baseline's; parse_ratio the project's parse alone over it.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/data/manager/UserDataManager.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "framework/core/json/JsonNode.h"
#include "game/server/response/UserAllResponse.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"

namespace {

using Selvora::VxModule::Database::UserDataManager;
using Selvora::VxModule::Network::Response::UserAllResponse;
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

// The title scene's order; the character-costume collection is carried but not stored.
void Store(UserDataManager& user, const UserAllResponse& all) {
    all.StoreInto(user);
}

void BM_UserAllResponseStoreRatio(benchmark::State& state) {
    const std::string body = ReadFile(QX_SAMPLE_PLAYER_JSON);
    const simdjson::padded_string padded(body);
    simdjson::dom::parser parser;
    if (body.empty() || parser.allocate(body.size()) != simdjson::SUCCESS) {
        state.SkipWithError("no sample all-data answer (it is written at build time)");
        return;
    }
    engine::EngineOptions options;
    options.PersistentDataPath = std::filesystem::temp_directory_path() / "qx-bench-user-all";
    engine::Engine engine(options);
    UserDataManager* user = engine::GameObject::Create("UserDataManager").AddComponent<UserDataManager>();
    if (user == nullptr) {
        state.SkipWithError("no UserDataManager");
        return;
    }
    Clock::duration raw{}, store{}, parse{};
    for (auto _ : state) {
        auto start = Clock::now();
        simdjson::dom::element root;
        benchmark::DoNotOptimize(parser.parse(padded).get(root));
        raw += Clock::now() - start;

        start = Clock::now();
        Store(*user, UserAllResponse(body));
        store += Clock::now() - start;

        // The project's parse alone, to tell the reader's share from the records'.
        start = Clock::now();
        benchmark::DoNotOptimize(Dravo::Json::JsonNode::Parse(body).IsNull());
        parse += Clock::now() - start;
    }
    state.counters["baseline_ms"] = MillisPer(raw, state);
    state.counters["store_ms"] = MillisPer(store, state);
    state.counters["store_ratio"] = MillisPer(store, state) / MillisPer(raw, state);
    state.counters["parse_ratio"] = MillisPer(parse, state) / MillisPer(raw, state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(body.size()));
}
BENCHMARK(BM_UserAllResponseStoreRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
