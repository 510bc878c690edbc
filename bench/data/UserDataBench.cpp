// The player's all-data answer from text to the stored UserDataManager (the answer read, then the
// profile and the seventeen collections set as the login sets them), beside the raw baseline
// (simdjson's DOM parse of the same bytes, its parser allocated once). store_ratio is the store's
// time over the baseline's; parse_ratio the reader's alone (JsonNode::Parse) over the same.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/Baseline.h"
#include "framework/core/json/JsonNode.h"
#include "game/data/manager/UserDataManager.h"
#include "game/data/rules/NuvelaExtensions.h"
#include "game/server/response/UserAllResponse.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"

namespace {

using Selvora::VxModule::Database::UserDataManager;
using Selvora::VxModule::Network::Response::UserAllResponse;

engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.PersistentDataPath = std::filesystem::temp_directory_path() / "qx-bench-user-data";
    return options;
}

void Store(UserDataManager& user, const UserAllResponse& all) {
    all.StoreInto(user);
}

void BM_AllDataStoreRatio(benchmark::State& state) {
    const std::string text = Bench::ReadFile(QX_SAMPLE_PLAYER_JSON);
    Bench::SimdjsonBaseline baseline(text);
    if (text.empty() || !baseline.ok()) {
        state.SkipWithError("no readable all-data answer (the sample data is written at build time)");
        return;
    }
    engine::Engine engine(Options());
    UserDataManager* user = engine::GameObject::Create("UserDataManager").AddComponent<UserDataManager>();
    if (user == nullptr) {
        state.SkipWithError("no UserDataManager");
        return;
    }
    Bench::SpanClock raw, parse, store;
    for (auto _ : state) {
        raw.Time([&] { benchmark::DoNotOptimize(baseline.Parse()); });
        parse.Time([&] { benchmark::DoNotOptimize(Dravo::Json::JsonNode::Parse(text).Count()); });
        store.Time([&] { Store(*user, UserAllResponse(text)); });
    }
    state.counters["baseline_ms"] = raw.MillisPer(state);
    state.counters["store_ms"] = store.MillisPer(state);
    state.counters["store_ratio"] = store.MillisPer(state) / raw.MillisPer(state);
    // The reader's share: JsonNode::Parse alone over the baseline.
    state.counters["parse_ratio"] = parse.MillisPer(state) / raw.MillisPer(state);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_AllDataStoreRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
