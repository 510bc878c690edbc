// The headless client: boots the engine on the sample content and runs the frame loop, printing
// a trace of scene changes and log lines.
#include <charconv>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <optional>
#include <utility>

#include "app/MainJob.h"
#include "app/PlayWatch.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/StderrCopy.h"
#include "content/Content.h"
#include "content/samples/NavigationTrace.h"
#include "app/DataSummary.h"
#include "content/story/ScenarioTrace.h"
#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/ListExtensions.h"
#include "game/server/apis/Api.h"
#include "game/server/network/ServerSettings.h"
#include "game/server/pipeline/DoAipResponse.h"
#include "platform/http/CurlHttpClient.h"
#include "game/kit/scenes/SceneInfo.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/observables/EveryUpdate.h"
#include "game/data/shared/PrefKey.h"
#include "tools/standin/RequestLog.h"
#include "tools/standin/Server.h"
#include "platform/assets/Catalog.h"
#include "platform/audio/AudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/scenes/SceneManager.h"

namespace {

// Printed as it stands by `--help`. The defaults quoted here, such as 600 frames and ./persistent,
// are written by hand and have to be kept in step with `Options`.
constexpr const char* kUsage =
    "Usage: qx-client [options]\n"
    "\n"
    "Runs the game headless on a virtual clock and prints what happens: scene loads, unloads and\n"
    "activations, and every log line, each stamped with its frame and game time.\n"
    "\n"
    "Options:\n"
    "  --main-job     play the whole game from a new device: content/scripts/default.play against\n"
    "                 the embedded stand-in, on a fresh data folder (removed afterwards), on the\n"
    "                 virtual clock from 2026-01-05 12:00:00 UTC as fast as it can; prints the trace\n"
    "                 and its summary; exit 0 once every line of the script has been played\n"
    "  --script FILE  play another script (a path, or a name under content/scripts such as\n"
    "                 main-job.play); see docs/PLAYTHROUGH.md\n"
    "  --fresh-device the same as --script fresh-device.play (the tutorial from a new account)\n"
    "  --club-visit   the same as --script club-visit.play (a seeded account's login, one visit)\n"
    "  --world DIR    the embedded stand-in's world from DIR/master.json and DIR/player.json (a\n"
    "                 seeded world of tools/sample-data) instead of the sample one\n"
    "  --set NAME=VALUE  a value for ${NAME} in the script's lines (repeatable)\n"
    "  --trace FILE   also write the script's trace to FILE\n"
    "  --frames N     stop after N frames (default 600; a script has no limit but its time-outs;\n"
    "                 0 or less: run until the game quits)\n"
    "  --realtime     pace frames to real time instead of running as fast as possible (a script's\n"
    "                 clock then follows the wall clock and its trace is no longer repeatable)\n"
    "  --data DIR     persistent data folder (stored settings, sound settings; default ./persistent)\n"
    "  --seed N       seed of the engine's random generator (default 0)\n"
    "  --sample-data  load a master document and a player's all-data answer into the data manager\n"
    "                 after boot and print a summary (default: the sample documents of this build)\n"
    "  --master FILE  the master document for --sample-data\n"
    "  --player FILE  the all-data answer for --sample-data\n"
    "  --scenario L   boot the scenario engine and play label L, tapping through lines and\n"
    "                 taking the first choice; lines, choices and jumps go to the trace\n"
    "  --scene PATH   boot into the content scene PATH instead of the game's boot scene (the\n"
    "                 developer tools' test scene and sample scenes run so, on their own)\n"
    "  --debug-build  run as a debug build: the debug console's views stay (off by default, and\n"
    "                 off in the main job)\n"
    "  --help         show this text\n"
    "\n"
    "Game server (any server that speaks the protocol; without --server the client starts the\n"
    "embedded stand-in server on 127.0.0.1 and trusts the CA it generates for this run):\n"
    "  --server URL             the server's https base address (it may carry a path)\n"
    "  --ca-file FILE           PEM trust anchors, the only ones (default: the system's store);\n"
    "                           peer and host name are always verified\n"
    "  --connect-timeout SECS   connect limit of each attempt, 0.001 to 86400 (default 10)\n"
    "  --timeout SECS           total limit of each attempt, 0.001 to 86400 (default 30)\n"
    "  --config FILE            a file of 'key = value' lines: server, ca-file, connect-timeout,\n"
    "                           timeout, user, password; options take precedence\n"
    "  --download-master        download the master data through the transport and the answer\n"
    "                           pipeline, print the envelope and the rows per table, and exit\n"
    "                           (0 only when the answer was a success)\n"
    "The Basic credentials come from the environment, QX_SERVER_USER and QX_SERVER_PASSWORD, or\n"
    "from the configuration file; there is no built-in pair. They are never printed.\n";

// What the command line asked for, filled by ParseArguments and then read by main. The defaults
// are those of a plain run; main itself later changes only `Data`, for a script without a folder
// of its own.
struct Options {
    long long Frames = 600;
    bool RealTime = false;
    std::filesystem::path Data = "persistent";
    std::uint32_t Seed = 0;
    bool SampleData = false;
    std::string ScenarioLabel;
    // The game server; empty texts are "not given".
    std::string Server;
    std::string CaFile;
    // The two limits stay as text until ServerSettingsFrom parses them, so that an empty one can
    // still be filled from the configuration file.
    std::string ConnectTimeout;
    std::string Timeout;
    std::string Config;
    bool DownloadMaster = false;
    // A script to play (the main job's is default.play); empty: none.
    std::string ScriptFile;
    std::map<std::string, std::string> Values;
    std::string TraceFile;
    bool FramesGiven = false;
    // `Data` has a default and so cannot tell by itself whether `--data` was given; a script needs
    // to know, as it otherwise plays in a temporary folder.
    bool DataGiven = false;
    // Empty: the game's boot scene.
    std::string StartScene;
    bool DebugBuild = false;
    // The embedded stand-in's world: a folder with master.json and player.json; empty: the sample.
    std::filesystem::path World;
#ifdef QX_SAMPLE_MASTER_JSON
    // Builds without the sample macros leave both paths empty, and `--sample-data` then needs
    // `--master` and `--player`, since main refuses a path that is no regular file.
    std::filesystem::path Master = QX_SAMPLE_MASTER_JSON;
    std::filesystem::path Player = QX_SAMPLE_PLAYER_JSON;
#else
    std::filesystem::path Master;
    std::filesystem::path Player;
#endif
};

// Reads the file as raw bytes; `out` is left untouched when the file cannot be opened.
bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// The whole text has to be the number: "12x", an empty text, a leading space or a plus sign is
// refused, and so is a value out of range for T, such as -1 for an unsigned type. For a double,
// "inf" and "nan" do parse, so the caller must check for them. `out` may already be written when
// false is returned, as with "12x".
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Returns false (after printing why) when the arguments are not usable.
bool ParseArguments(int argc, char** argv, Options& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like, which lets `--frames -1` work. It moves
        // the loop's own index, so the value is not read again as an option.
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
            // Parsing goes on after the flag, so a bad option later on the line still ends in an
            // error rather than the help text.
            help = true;
        } else if (arg == "--realtime") {
            options.RealTime = true;
        } else if (arg == "--frames") {
            if (!value(v) || !ParseNumber(v, options.Frames)) {
                std::fprintf(stderr, "qx-client: --frames takes a whole number\n");
                return false;
            }
            options.FramesGiven = true;
        } else if (arg == "--main-job" || arg == "--fresh-device" || arg == "--club-visit") {
            // These shortcuts and `--script` write the same field, so the last one on the line
            // decides which script is played.
            options.ScriptFile = arg == "--main-job" ? "default.play" : arg == "--fresh-device" ? "fresh-device.play" : "club-visit.play";
        } else if (arg == "--script") {
            if (!value(v)) return false;
            options.ScriptFile = std::string(v);
        } else if (arg == "--trace") {
            if (!value(v)) return false;
            options.TraceFile = std::string(v);
        } else if (arg == "--set") {
            if (!value(v)) return false;
            // The split is at the first '=', so "A=b=c" gives A the value "b=c". "A=" gives an
            // empty value, "=b" is refused, and a name set twice keeps its later value.
            const auto equals = v.find('=');
            if (equals == std::string_view::npos || equals == 0) {
                std::fprintf(stderr, "qx-client: --set takes NAME=VALUE\n");
                return false;
            }
            options.Values[std::string(v.substr(0, equals))] = std::string(v.substr(equals + 1));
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
        } else if (arg == "--world") {
            if (!value(v)) return false;
            options.World = std::string(v);
        } else if (arg == "--scenario") {
            if (!value(v)) return false;
            options.ScenarioLabel = std::string(v);
        } else if (arg == "--server" || arg == "--ca-file" || arg == "--connect-timeout" || arg == "--timeout" ||
                   arg == "--config") {
            if (!value(v)) return false;
            // All five are plain texts in which empty means not given, so an empty value on the
            // command line leaves the field open to the configuration file.
            std::string& target = arg == "--server"            ? options.Server
                                  : arg == "--ca-file"         ? options.CaFile
                                  : arg == "--connect-timeout" ? options.ConnectTimeout
                                  : arg == "--timeout"         ? options.Timeout
                                                               : options.Config;
            target = std::string(v);
        } else if (arg == "--scene") {
            if (!value(v)) return false;
            options.StartScene = std::string(v);
        } else if (arg == "--debug-build") {
            options.DebugBuild = true;
        } else if (arg == "--download-master") {
            options.DownloadMaster = true;
        } else if (arg == "--data") {
            if (!value(v)) return false;
            options.Data = std::string(v);
            options.DataGiven = true;
        } else {
            std::fprintf(stderr, "qx-client: unknown option %s (see --help)\n", argv[i]);
            return false;
        }
    }
    return true;
}

// ---- Game server: settings from options, environment and a configuration file
namespace Net = Selvora::VxModule::Network;

// The carriage return counts as white space, so a file with CRLF line ends reads like one with LF.
// A text of nothing but white space comes back empty.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// "key = value" lines; '#' starts a comment line. Unknown keys are refused.
bool ReadConfig(const std::filesystem::path& path, Options& options, std::string& user, std::string& password) {
    std::string text;
    if (!ReadFile(path, text)) {
        std::fprintf(stderr, "qx-client: cannot read the configuration file %s\n", path.string().c_str());
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string trimmed = Trim(line);
        // '#' counts only at the start of a line: in "timeout = 30 # slow" the rest belongs to the
        // value, which ParseSeconds then refuses.
        if (trimmed.empty() || trimmed[0] == '#') continue;
        const auto equals = trimmed.find('=');
        // A line without '=' is a key with an empty value. Otherwise the first '=' splits it, so
        // "ca-file = a=b" gives the value "a=b".
        const std::string key = equals == std::string::npos ? trimmed : Trim(trimmed.substr(0, equals));
        const std::string value = equals == std::string::npos ? std::string() : Trim(trimmed.substr(equals + 1));
        // Options given on the command line win over the file.
        auto fill = [&value](std::string& target) {
            // Filling only what is empty also means that the first of two equal keys in the file
            // wins. `user` and `password` below are assigned outright, so there the last one wins.
            if (target.empty()) target = value;
        };
        if (key == "server") {
            fill(options.Server);
        } else if (key == "ca-file") {
            fill(options.CaFile);
        } else if (key == "connect-timeout") {
            fill(options.ConnectTimeout);
        } else if (key == "timeout") {
            fill(options.Timeout);
        } else if (key == "user") {
            user = value;
        } else if (key == "password") {
            password = value;
        } else {
            std::fprintf(stderr, "qx-client: unknown key '%s' in the configuration file\n", key.c_str());
            return false;
        }
    }
    return true;
}

// A limit of libcurl's in whole milliseconds, where 0 would mean none: refused unless finite and
// from a millisecond (after rounding) to a day.
bool ParseSeconds(const std::string& text, const char* option, std::chrono::milliseconds& out) {
    // Not given: `out` keeps the default it came with.
    if (text.empty()) return true;
    constexpr double kLongest = 24 * 60 * 60;
    double seconds = 0;
    const bool number = ParseNumber(std::string_view(text), seconds);
    // Infinity and "nan" become 0 here and fail the test below, as does 0.0004, which rounds from
    // 0.4 to 0 milliseconds; "2.5" becomes 2500.
    const double millis = number && std::isfinite(seconds) ? std::round(seconds * 1000) : 0;
    // The upper limit is tested in seconds before the cast below, which therefore sees at most
    // 86,400,000 and cannot overflow.
    if (!number || !(millis >= 1) || !(seconds <= kLongest)) {
        std::fprintf(stderr, "qx-client: %s takes a number of seconds from 0.001 to 86400, not '%s'\n", option,
                     text.c_str());
        return false;
    }
    out = std::chrono::milliseconds(static_cast<long long>(millis));
    return true;
}

// The settings of the game server, or the embedded stand-in (started here) when none is given.
// `serverLines`, when given, gets one line per request the embedded stand-in saw, secrets redacted.
bool ServerSettingsFrom(const Options& given, Net::ServerSettings& settings,
                        std::unique_ptr<qx::standin::Server>& standin,
                        const std::shared_ptr<qx::client::PostedLines>& serverLines) {
    // The configuration file fills a copy, so main's options stay as the command line gave them.
    Options options = given;
    std::string user, password;
    if (!options.Config.empty() && !ReadConfig(options.Config, options, user, password)) return false;
    // Read after the file, so the environment takes precedence. A variable that is set but empty
    // replaces the file's value as well.
    if (const char* env = std::getenv("QX_SERVER_USER")) user = env;
    if (const char* env = std::getenv("QX_SERVER_PASSWORD")) password = env;
    if (!ParseSeconds(options.ConnectTimeout, "--connect-timeout", settings.Client.ConnectTimeout) ||
        !ParseSeconds(options.Timeout, "--timeout", settings.Client.Timeout))
        return false;
    if (options.Server.empty()) {
        qx::standin::Options standinOptions;
#ifdef QX_SAMPLE_MASTER_JSON
        standinOptions.masterJsonPath = QX_SAMPLE_MASTER_JSON;
        standinOptions.playerJsonPath = QX_SAMPLE_PLAYER_JSON;
#endif
        // Replaces the sample paths set above. With `--server` this branch is not reached and the
        // world has no effect.
        if (!options.World.empty()) {
            standinOptions.masterJsonPath = (options.World / "master.json").string();
            standinOptions.playerJsonPath = (options.World / "player.json").string();
        }
        // The callback holds its own reference to the lines, so they live at least as long as the
        // server that posts to them.
        if (serverLines)
            standinOptions.onRequest = [serverLines](const qx::standin::LoggedRequest& entry) {
                serverLines->Post("SERVER " + qx::standin::Describe(entry));
            };
        standin = std::make_unique<qx::standin::Server>(standinOptions);
        try {
            standin->Start();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "qx-client: the embedded stand-in server did not start: %s\n", e.what());
            return false;
        }
        settings.BaseAddress = standin->BaseUrl();
        settings.Client.CaFile = standin->CaFile();
        settings.UserName = standin->User();
        settings.Password = standin->Password();
        // The port differs from run to run: a script's trace names none.
        std::printf("SERVER embedded stand-in on loopback\n");
        return true;
    }
    settings.BaseAddress = options.Server;
    settings.Client.CaFile = options.CaFile;
    settings.UserName = user;
    settings.Password = password;
    // Only a warning: the settings are still returned, with whatever part of the pair is missing
    // left empty.
    if (user.empty() || password.empty())
        std::fprintf(stderr, "qx-client: no Basic credentials given (QX_SERVER_USER, QX_SERVER_PASSWORD)\n");
    std::printf("SERVER %s\n", settings.BaseAddress.c_str());
    return true;
}

// The master download through the transport and the answer pipeline; true only for a success.
bool DownloadMaster(engine::Engine& engine, const Net::ServerSettings& settings, const http::IHttpClient& client) {
    using Selvora::Scripts::Utility::NuvelaExtensions;
    using Net::Response::MasterResponse;
    Net::Apis::Masters::DownloadRequest request;
    request.Version = engine.App().version();
    // `ended` tells that the stream completed and `success` that the answer pipeline accepted an
    // answer, so a refused answer can end the wait without counting as a download. The callbacks
    // hold references to both, and the subscription is declared after them so that it goes first.
    bool ended = false, success = false;
    auto& api = Dravo::Di::DiExtends::GetManager<Net::Apis::Api>(engine);
    auto print = [](const MasterResponse& answer) {
        std::printf("MASTER status %s, code %s, message \"%s\"\n", answer.Status().value_or("-").c_str(),
                    answer.Code().value_or("-").c_str(), answer.Message().value_or("").c_str());
        // The tables are printed only if the answer is a success and carries data; without the
        // second test an answer with no master data would be dereferenced.
        if (answer.IsSuccess() && answer.MasterData())
            std::printf("%s", Selvora::VxModule::Database::DataSummary::MasterTables(*answer.MasterData()).c_str());
    };
    auto subscription =
        NuvelaExtensions::DoAipResponse<MasterResponse>(api.Provided().Master().DownloadAsObservable(request),
                                                        [&success](const MasterResponse&) { success = true; })
            .Subscribe(print, [&ended] { ended = true; });
    // The transfers run in wall time; the frames only drive them.
    const auto limit = std::chrono::steady_clock::now() +
                       (settings.Client.ConnectTimeout + settings.Client.Timeout) * 5 + std::chrono::seconds(5);
    // Between frames the loop waits on the transfer's sockets: a frame runs as soon as its bytes
    // are in, not a fixed pause later.
    while (!ended && std::chrono::steady_clock::now() < limit) {
        engine.RunFrame();
        // The wait is skipped once the answer has ended during the frame just run.
        if (!ended) client.WaitForActivity(std::chrono::milliseconds(1));
    }
    if (!ended) std::fprintf(stderr, "qx-client: the master download did not end in time\n");
    std::printf("MASTER %s\n", success ? "downloaded" : "not downloaded");
    return success;
}

// A fresh temporary folder, removed with everything in it when this goes.
struct FreshFolder {
    std::filesystem::path Path;
    bool Make() {
        // mkdtemp writes the folder's real name over the six X's, so it needs a string of its own
        // that it can change.
        std::string pattern = (std::filesystem::temp_directory_path() / "qx-main-job-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return false;
        // Set only once the folder exists; an empty path tells the destructor that there is
        // nothing to remove.
        Path = pattern;
        return true;
    }
    ~FreshFolder() {
        // The overload with an error code is used so that a folder that cannot be fully removed
        // does not throw out of the destructor.
        std::error_code ignored;
        if (!Path.empty()) std::filesystem::remove_all(Path, ignored);
    }
};

// A script played on the game's boot scene, with its trace on standard output (and in a file).
int PlayScript(engine::Engine& engine, const Options& options, const qx::client::Script& script,
               qx::standin::Server* standin, const std::shared_ptr<qx::client::PostedLines>& serverLines,
               const http::IHttpClient& client, const qx::client::StderrCopy* errors) {
    // Declared before the player because the player's output callback refers to it until the end
    // of the function.
    std::ofstream traceFile;
    if (!options.TraceFile.empty()) {
        // Opened before anything is played, so a path that cannot be written ends the run at once
        // with status 2. An earlier trace of that name is emptied.
        traceFile.open(options.TraceFile, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            std::fprintf(stderr, "qx-client: cannot write the trace to %s\n", options.TraceFile.c_str());
            return 2;
        }
    }
    qx::client::ScriptPlayer::Setup setup;
    setup.Engine = &engine;
    setup.Client = &client;
    setup.Standin = standin;
    setup.ServerLines = serverLines;
    setup.RealTime = options.RealTime;
    // Read through a callback rather than copied now, so that the player gets the text as it
    // stands when it asks. The pointed-to copy belongs to main and outlives this call.
    if (errors != nullptr) setup.ErrorOutput = [errors] { return errors->Text(); };
    setup.Out = [&traceFile](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // Flushed line by line, so that the printed trace is up to date even if the process stops
        // abruptly.
        std::fflush(stdout);
        if (traceFile) traceFile << line << '\n';
    };
    qx::client::ScriptPlayer player(std::move(setup));
    // The sample download is a few bytes: paced at 8 a frame, its progress shows step by step.
    assets::CatalogSettings catalogSettings;
    catalogSettings.BytesPerFrame = 8;
    // Not handed to Play; it is a local so that it exists before the boot callback runs and stays
    // until the play is over.
    assets::Catalog catalog(catalogSettings);
    // Only the file name goes to the player: "content/scripts/default.play" and "default.play"
    // both give "default.play".
    const std::string name = std::filesystem::path(options.ScriptFile).filename().string();
    // Play decides when this runs, after the script's commands that need no frame. The content is
    // registered first, as the scene to boot comes from it, and a null scene makes the play fail.
    const int status = player.Play(script, name, [&engine] {
        Content::RegisterAll(engine);
        return engine.Boot(SceneInfo::SceneName(SceneInfo::SceneEnum::Selvora_Scenes_Initialize)) != nullptr;
    });
    std::fflush(stdout);
    return status;
}

// The script of the option: a path as given, else a name under the game's scripts.
std::filesystem::path ScriptPath(const std::string& given) {
    std::error_code ec;
    // A file of that name in the working folder therefore wins over the one among the game's
    // scripts. A check that fails with an error counts as not found.
    if (std::filesystem::exists(given, ec)) return given;
    return qx::client::ScriptFolder() / given;
}

// The names are padded to five characters so that the log texts line up; a type other than warning
// and error prints as INFO.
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
            // The first test keeps out folders and the second opens the file to see that it can be
            // read.
            if (!std::filesystem::is_regular_file(*path, ec) || !std::ifstream(*path, std::ios::binary)) {
                std::fprintf(stderr, "qx-client: %s: cannot read '%s'\n", flag, path->string().c_str());
                return 2;
            }
        }
    }

    // Only the presence of both files is checked here, and this is done even when `--server` makes
    // the folder irrelevant.
    if (!options.World.empty())
        for (const char* document : {"master.json", "player.json"}) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(options.World / document, ec)) {
                std::fprintf(stderr, "qx-client: --world: no %s in '%s'\n", document, options.World.string().c_str());
                return 2;
            }
        }
    // A script is read whole before anything starts: a bad line is an argument error.
    const bool scripted = !options.ScriptFile.empty();
    qx::client::Script script;
    if (scripted) {
        script = qx::client::LoadScript(ScriptPath(options.ScriptFile), options.Values);
        // Each error of the script is printed, not just the first, so that they can be mended in
        // one go.
        for (const auto& error : script.Errors) std::fprintf(stderr, "qx-client: %s\n", error.Describe().c_str());
        if (!script.Ok()) return 2;
    }
    // A script's play searches its own standard error for secrets at its end: kept in memory.
    std::optional<qx::client::StderrCopy> errorCopy;
    // Constructed in place, because the type can be neither copied nor moved. A run without a
    // script leaves standard error as it is.
    if (scripted) errorCopy.emplace();

    // A script plays on a fresh data folder of its own unless one is given; it goes after the
    // engine (declared before it), which saves the stored settings there as it ends.
    FreshFolder freshFolder;
    if (scripted && !options.DataGiven) {
        if (!freshFolder.Make()) {
            std::fprintf(stderr, "qx-client: no fresh data folder could be made\n");
            return 1;
        }
        // Has to happen before the engine options are filled below, since they take the folder
        // from here.
        options.Data = freshFolder.Path;
    }

    // The game server first: its connection outlives the engine, whose Api manager posts through it.
    Net::ServerSettings serverSettings;
    std::unique_ptr<qx::standin::Server> standin;
    auto serverLines = scripted ? std::make_shared<qx::client::PostedLines>() : nullptr;
    if (!ServerSettingsFrom(options, serverSettings, standin, serverLines)) return 2;
    std::unique_ptr<Net::ServerConnection> serverConnection;
    try {
        // Creating the HTTP client or the connection may throw on settings it cannot use, which
        // ends the run like a bad argument.
        serverConnection = std::make_unique<Net::ServerConnection>(
            serverSettings, std::make_shared<http::CurlHttpClient>(serverSettings.Client));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qx-client: %s\n", e.what());
        return 2;
    }

    engine::EngineOptions engineOptions;
    engineOptions.PersistentDataPath = options.Data;
    // The fixed clock advances by the same step each frame however long the frame took, which is
    // what makes a run repeatable; `--realtime` gives that up.
    engineOptions.Clock = options.RealTime ? engine::ClockMode::RealTime : engine::ClockMode::Fixed;
    engineOptions.RandomSeed = options.Seed;
    // The headless device is an Android phone: its store purchases go through the server's
    // receipt check, as the store stand-in's receipts expect.
    engineOptions.Platform = engine::RuntimePlatform::Android;
    // A script plays as a release build even if `--debug-build` is given.
    engineOptions.DebugBuild = options.DebugBuild && !scripted;
    engine::Engine engine(engineOptions);
    // The draws from lists (the battle's enemies and obstruction swaps) have a generator of their
    // own, started from the clock unless seeded: the same seed, the same play.
    Dravo::Utilities::Extends::ListExtensions::SetRandomSeed(options.Seed);

    // Prints the prefix without a line end, so each caller has to print the rest of its line
    // straight after it. Frame 12 at 0.2 seconds gives "[    12    0.200s] ".
    auto stamp = [&engine] {
        std::printf("[%6lld %8.3fs] ", static_cast<long long>(engine.clock().FrameCount), engine.clock().Time);
    };
    // Returns before the hooks below are made, as the player writes a trace of its own.
    // `--frames`, `--scene`, `--sample-data`, `--scenario` and `--download-master` therefore do
    // not change what a script plays.
    if (scripted) return PlayScript(engine, options, script, standin.get(), serverLines, *serverConnection->Client(),
                                      errorCopy ? &*errorCopy : nullptr);
    // This sink and the scene hooks are made before the boot, so that what happens during it is
    // printed as well. Their handles are kept in locals until main ends.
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
    // An empty option stands for the game's own boot scene; a null result means that the boot
    // failed and ends the run with status 1.
    if (!engine.Boot(options.StartScene.empty() ? std::string(Content::BootScenePath) : options.StartScene)) return 1;
    // Made after the boot so that scene flow is hooked with the content's hooks in place.
    Content::Samples::NavigationTrace navigationTrace;
    // The scenario content check asks before it downloads: these plays answer yes, once.
    qx::client::PrepareDevice();
    qx::client::ScriptedTaps contentQuestion([&](const std::string& line) {
        stamp();
        std::printf("%s\n", line.c_str());
    });
    // The flag stops the tapping for good after one success. ScriptedTaps alone would go on to tap
    // a later "OkButton", because it only remembers the objects it has tapped.
    bool answered = false;
    auto answer = rx::EveryUpdate().Subscribe([&](std::int64_t) {
        // Asked once per update, so the button is tapped on the tenth call in a row that finds it
        // taking taps, at the earliest.
        if (!answered) answered = contentQuestion.TryTap("OkButton");
    });
    if (options.SampleData) {
        std::string master, player;
        // Checked again although the paths were tested at the start, as the files may have changed
        // since then.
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
    if (options.DownloadMaster) {
        // Comes after the sample data, so both options can be used in one run. The download drives
        // the frames it needs itself, and the process ends without entering the normal loop.
        const bool downloaded = DownloadMaster(engine, serverSettings, *serverConnection->Client());
        std::fflush(stdout);
        return downloaded ? 0 : 1;
    }
    // Declared outside the branch so that the trace object lives on through the run below; it
    // stays null without a label.
    std::unique_ptr<Content::Scenario::ScenarioTrace> scenarioTrace;
    if (!options.ScenarioLabel.empty()) {
        scenarioTrace = std::make_unique<Content::Scenario::ScenarioTrace>(options.ScenarioLabel, [&](const std::string& line) {
            stamp();
            std::printf("%s\n", line.c_str());
        });
    }
    // Zero and negative counts are all passed on as -1, which stands for no limit: the run then
    // goes on until the game quits.
    const long long ran = engine.Run(options.Frames > 0 ? options.Frames : -1);
    stamp();
    std::printf("END after %lld frames%s\n", ran, engine.quitRequested() ? " (quit)" : "");
    std::fflush(stdout);
    // A game that ended itself after a failure (the content check) says so to the shell.
    return engine.App().exitCode();
}
