// The headless client: boots the engine on the sample content and runs the frame loop, printing
// a trace of scene changes and log lines.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "content/Content.h"
#include "content/samples/NavigationTrace.h"
#include "game/data/manager/DataSummary.h"
#include "platform/assets/Catalog.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneManager.h"

namespace {

constexpr const char* kUsage =
    "Usage: qx-client [options]\n"
    "\n"
    "Runs the game headless on a virtual clock and prints what happens: scene loads, unloads and\n"
    "activations, and every log line, each stamped with its frame and game time.\n"
    "\n"
    "Options:\n"
    "  --frames N     stop after N frames (default 600; 0 or less: run until the game quits)\n"
    "  --realtime     pace frames to real time instead of running as fast as possible\n"
    "  --data DIR     persistent data folder (stored settings, sound settings; default ./persistent)\n"
    "  --seed N       seed of the engine's random generator (default 0)\n"
    "  --sample-data  load a master document and a player's all-data answer into the data manager\n"
    "                 after boot and print a summary (default: the sample documents of this build)\n"
    "  --master FILE  the master document for --sample-data\n"
    "  --player FILE  the all-data answer for --sample-data\n"
    "  --help         show this text\n";

struct Options {
    long long Frames = 600;
    bool RealTime = false;
    std::filesystem::path Data = "persistent";
    std::uint32_t Seed = 0;
    bool SampleData = false;
#ifdef QX_SAMPLE_MASTER_JSON
    std::filesystem::path Master = QX_SAMPLE_MASTER_JSON;
    std::filesystem::path Player = QX_SAMPLE_PLAYER_JSON;
#else
    std::filesystem::path Master;
    std::filesystem::path Player;
#endif
};

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Returns false (after printing why) when the arguments are not usable.
bool ParseArguments(int argc, char** argv, Options& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "qx-client: %s needs a value\n", argv[i]);
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--realtime") {
            options.RealTime = true;
        } else if (arg == "--frames") {
            if (!value(v) || !ParseNumber(v, options.Frames)) {
                std::fprintf(stderr, "qx-client: --frames takes a whole number\n");
                return false;
            }
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, options.Seed)) {
                std::fprintf(stderr, "qx-client: --seed takes a whole number from 0\n");
                return false;
            }
        } else if (arg == "--sample-data") {
            options.SampleData = true;
        } else if (arg == "--master" || arg == "--player") {
            if (!value(v)) return false;
            (arg == "--master" ? options.Master : options.Player) = std::string(v);
        } else if (arg == "--data") {
            if (!value(v)) return false;
            options.Data = std::string(v);
        } else {
            std::fprintf(stderr, "qx-client: unknown option %s (see --help)\n", argv[i]);
            return false;
        }
    }
    return true;
}

const char* TypeName(engine::LogType type) {
    switch (type) {
        case engine::LogType::Warning: return "WARN ";
        case engine::LogType::Error: return "ERROR";
        default: return "INFO ";
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    if (!ParseArguments(argc, argv, options, help)) return 2;
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Sample documents that cannot be read are an argument error, told before anything starts.
    if (options.SampleData) {
        for (const auto& [flag, path] : {std::pair{"--master", &options.Master}, std::pair{"--player", &options.Player}}) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(*path, ec) || !std::ifstream(*path, std::ios::binary)) {
                std::fprintf(stderr, "qx-client: %s: cannot read '%s'\n", flag, path->string().c_str());
                return 2;
            }
        }
    }

    engine::EngineOptions engineOptions;
    engineOptions.PersistentDataPath = options.Data;
    engineOptions.Clock = options.RealTime ? engine::ClockMode::RealTime : engine::ClockMode::Fixed;
    engineOptions.RandomSeed = options.Seed;
    engine::Engine engine(engineOptions);

    auto stamp = [&engine] {
        std::printf("[%6lld %8.3fs] ", static_cast<long long>(engine.clock().FrameCount), engine.clock().Time);
    };
    auto logSink = engine.Logger().AddSink([&](const engine::LogEntry& entry) {
        stamp();
        std::printf("%s %s\n", TypeName(entry.Type), entry.Text.c_str());
    });
    auto& scenes = engine.Scenes();
    auto loaded = scenes.sceneLoaded().Connect([&](engine::Scene scene, engine::LoadSceneMode mode) {
        stamp();
        std::printf("SCENE loaded %s%s\n", scene.name().c_str(),
                    mode == engine::LoadSceneMode::Additive ? " (beside)" : "");
    });
    auto unloaded = scenes.sceneUnloaded().Connect([&](engine::Scene scene) {
        stamp();
        std::printf("SCENE unloaded %s\n", scene.name().c_str());
    });
    auto activated = scenes.activeSceneChanged().Connect([&](engine::Scene, engine::Scene now) {
        stamp();
        std::printf("SCENE active %s\n", now.name().c_str());
    });

    // What would be heard goes into the trace too.
    audio::AudioOutput audioOutput;
    auto heard = audioOutput.OnEvent().Subscribe([&](const audio::AudioEvent& event) {
        stamp();
        std::printf("SOUND %s\n", event.ToString().c_str());
    });

    // The asset catalogue over the repo's content folder; downloads go to the data folder.
    assets::Catalog catalog;
    Content::RegisterAll(engine);
    if (!engine.Boot(Content::BootScenePath)) return 1;
    // Made after the boot so that scene flow is hooked with the content's hooks in place.
    Content::Samples::NavigationTrace navigationTrace;
    if (options.SampleData) {
        std::string master, player;
        if (!ReadFile(options.Master, master) || !ReadFile(options.Player, player)) {
            std::fprintf(stderr, "qx-client: cannot read %s or %s\n", options.Master.string().c_str(),
                         options.Player.string().c_str());
            return 1;
        }
        try {
            std::printf("%s", Selvora::VxModule::Database::DataSummary::Load(master, player).c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "qx-client: the sample data could not be stored: %s\n", e.what());
            return 1;
        }
    }
    const long long ran = engine.Run(options.Frames > 0 ? options.Frames : -1);
    stamp();
    std::printf("END after %lld frames%s\n", ran, engine.quitRequested() ? " (quit)" : "");
    std::fflush(stdout);
    return 0;
}
