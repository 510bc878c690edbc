// Cost of an idle frame at home with every manager started: the main road played against the
// embedded stand-in to the end of home's login chain, then frames with nothing to do, beside a
// plain loop of 1,000 std::function calls; the ratio is a counter.
//
// Instructions a frame, repeatable (the clock is virtual, the stand-in idle): callgrind collects
// only inside CountedFrame, over a fixed number of frames; tools/run-idle-frame.sh runs it and
// prints the count a frame against the budget of 50,000.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/MainJob.h"
#include "app/Play.h"
#include "content/Content.h"
#include "game/server/network/ServerSettings.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/assets/Catalog.h"
#include "platform/engine/Engine.h"
#include "platform/http/CurlHttpClient.h"
#include "tools/standin/Server.h"

namespace {

namespace Net = Selvora::VxModule::Network;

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
    const auto data = std::filesystem::temp_directory_path() / "qx-bench-home-idle";
    std::filesystem::remove_all(data);
    qx::standin::Options standinOptions;
    standinOptions.masterJsonPath = QX_SAMPLE_MASTER_JSON;
    standinOptions.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
    qx::standin::Server standin(standinOptions);
    standin.Start();
    Net::ServerSettings settings;
    settings.BaseAddress = standin.BaseUrl();
    settings.Client.CaFile = standin.CaFile();
    settings.UserName = standin.User();
    settings.Password = standin.Password();
    Net::ServerConnection connection(settings, std::make_shared<http::CurlHttpClient>(settings.Client));
    bool ended = false;
    {
        engine::EngineOptions options;
        options.PersistentDataPath = data;
        engine::Engine engine(options);
        qx::client::StoredAccount account;
        if (qx::client::StandinAccount(standin, account)) qx::client::SeedAccount(account);
        assets::CatalogSettings catalogSettings;
        catalogSettings.BytesPerFrame = 8;
        assets::Catalog catalog(catalogSettings);
        Content::RegisterAll(engine);
        if (engine.Boot(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Initialize))) {
            qx::client::PrepareDevice();
            qx::client::Play play(engine, [](const std::string&) {});
            // Paced as the road was measured: a short pause after every frame for the transfers.
            ended = play.Run(qx::client::MainRoad(play), 0, [] { return true; }) ==
                    qx::client::Play::Outcome::Ended;
            // The last notice's fade and the transfers' ends.
            for (int i = 0; ended && i < kSettleFrames; ++i) engine.RunFrame();
        }
        if (ended) {
            const double perFrame = NanosPerIteration(state, [&] { CountedFrame(engine); });
            state.counters["ns_per_frame"] = perFrame;
            if (g_rawNanos > 0) state.counters["x_raw_loop"] = perFrame / g_rawNanos;
        } else {
            for (auto _ : state) {
            }
            state.SkipWithError("the main road did not end");
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(HomeIdleFrame)->Iterations(kIdleFrames);

}  // namespace
