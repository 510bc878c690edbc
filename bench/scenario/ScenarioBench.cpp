// Cost of parsing and booting 20 generated chapters of 2,000 rows each, beside a plain pass over
// the same bytes (every line and cell boundary found) and a plain split (the bytes copied once,
// cut into rows and cells as string views, the command names interned), and of one frame of an
// engine playing a line that types out and loops. The ratios are printed as counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "game/story/scenario/CustomCommandManager.h"
#include "game/story/scenario/DefaultCustomCommands.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/scenario/PlayEngine.h"

namespace {

// Text sheets are generated once in memory, and the same bytes go through four readers of growing
// depth: a boundary count, a split, a parse, and a parse with boot. The two plain passes leave
// their mean times in globals that the deeper benchmarks divide by, so the order of registration
// matters. A benchmark run alone through a filter finds those globals at zero and omits its ratio
// counters. The two frame benchmarks share a baseline in the same way, the idle engine first and
// the playing one after it.
constexpr int kChapters = 20;
// Keep this a multiple of 50: the closing label is numbered kRows / 50, and with 2,010 rows the
// loop would already have written that label at row 2,000. The label check after the boot also
// depends on both sizes.
constexpr int kRows = 2000;

double g_rawNanos = 0;

// Mean wall time of one call of body. The clock starts just before the benchmark loop, so a
// caller's setup and counters stay outside it, while whatever body allocates and frees is counted.
template <typename Body>
double NanosPerIteration(benchmark::State& state, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body();
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    // A run with no iterations gives 0, which the callers read as no baseline.
    return state.iterations() > 0 ? elapsed.count() / static_cast<double>(state.iterations()) : 0;
}

// Rows of the engine's own commands in the mix a story chapter has: mostly lines, a character
// now and then, a label every 50 rows, a choice of two, parameters and a conditional jump.
std::string MakeChapter(int chapter) {
    const std::string name = "C" + std::to_string(chapter);
    std::string text = "#Chapter\t" + name + "\n#Sheet\t" + name +
                       "\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\tWaitType\tExpression\tPose\n";
    // Each block of 50 rows holds one label, one character, one parameter, one conditional jump,
    // two choices and 44 text lines, so 2,000 rows make 40 blocks with 1,760 text lines.
    for (int row = 0; row < kRows; ++row) {
        const std::string label = name + "_L" + std::to_string(row / 50);
        switch (row % 50) {
            case 0:
                text += "*" + label + "\n";
                break;
            case 1:
                text += "Character\tレイヤー\tPose_Idle\n";
                break;
            case 20:
                text += "Param\tLove\t" + std::to_string(row) + "\n";
                break;
            case 21:
                text += "JumpIf\tLove\t-1\t" + label + "\n";
                break;
            case 40:
                // The three tabs leave Arg2 and Arg3 empty, so the caption falls under Text.
                text += "Selection\t" + label + "\t\t\tもう一度\n";
                break;
            case 41:
                // Points to the next block's label: row 1,991 in the last block names _L40, which
                // the loop never writes and the closing lines supply.
                text += "Selection\t" + name + "_L" + std::to_string(row / 50 + 1) + "\t\t\t次へ\n";
                break;
            default:
                text += "Text\tレイヤー\t\t\t今日はどの衣装にしようかな。行 " + std::to_string(row) +
                        "\t\t\t\tSMILE1\n";
                break;
        }
    }
    text += "*" + name + "_L" + std::to_string(kRows / 50) +
            "\nEndScenario\n#Params\nLabel\tType\tValue\tCount\nLove\tInt\t0\t\n";
    return text;
}

// Built on the first call and kept for the process, so the readers work on identical bytes.
const std::vector<std::string>& Chapters() {
    static const std::vector<std::string> chapters = [] {
        std::vector<std::string> made;
        for (int c = 0; c < kChapters; ++c) made.push_back(MakeChapter(c));
        return made;
    }();
    return chapters;
}

engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.PersistentDataPath = "bench-persistent";
    return options;
}

void ReadTheBytes(benchmark::State& state) {
    std::int64_t bytes = 0;
    g_rawNanos = NanosPerIteration(state, [&] {
        std::int64_t cells = 0;
        for (const std::string& chapter : Chapters()) {
            // The copy is part of the measured work, since the other readers are compared on owned
            // bytes.
            const std::string copy = chapter;
            // Each hit is stepped over before the next search. The text ends in a newline, so the
            // last search has length zero and returns null.
            for (const char* p = copy.data();
                 (p = static_cast<const char*>(std::memchr(p, '\n', copy.data() + copy.size() - p))) !=
                 nullptr;
                 ++p)
                ++cells;
            // A line with n tabs has n + 1 cells, and its newline was counted above, so tabs plus
            // newlines give the cell total: "a\tb\n" counts 2.
            for (char c : copy) cells += c == '\t';
            bytes += static_cast<std::int64_t>(copy.size());
        }
        benchmark::DoNotOptimize(cells);
    });
    state.SetBytesProcessed(bytes);
    state.counters["ns_per_set"] = g_rawNanos;
}
BENCHMARK(ReadTheBytes)->Unit(benchmark::kMillisecond);

double g_splitNanos = 0;

// What any reader of these sheets must do at least: own the bytes, find every row and cell, and
// keep one copy of each command name.
void PlainSplit(benchmark::State& state) {
    std::int64_t bytes = 0;
    g_splitNanos = NanosPerIteration(state, [&] {
        std::vector<std::string> buffers;
        std::vector<std::vector<std::string_view>> cellsOf;
        std::vector<std::vector<std::uint32_t>> rowsOf;
        std::unordered_set<std::string_view> names;
        for (const std::string& chapter : Chapters()) {
            // The views stay valid when buffers grows, because moving a string this long hands
            // over its heap block. A string short enough to be stored inline would leave them
            // dangling.
            const std::string_view text = buffers.emplace_back(chapter);
            std::vector<std::string_view>& cells = cellsOf.emplace_back();
            std::vector<std::uint32_t>& rows = rowsOf.emplace_back();
            for (std::size_t begin = 0; begin < text.size();) {
                std::size_t end = text.find('\n', begin);
                if (end == std::string_view::npos) end = text.size();
                const std::string_view line = text.substr(begin, end - begin);
                // A row is stored as the index of its first cell in the chapter's flat list, so it
                // ends where the next row begins.
                rows.push_back(static_cast<std::uint32_t>(cells.size()));
                // Even an empty line yields one cell, which makes the command lookup below valid.
                // "Love\tInt\t0\t" yields four, the last one empty.
                for (std::size_t cell = 0;;) {
                    const std::size_t tab = line.find('\t', cell);
                    cells.push_back(line.substr(cell, tab == std::string_view::npos ? line.size() - cell : tab - cell));
                    if (tab == std::string_view::npos) break;
                    cell = tab + 1;
                }
                const std::string_view command = cells[rows.back()];
                // Labels and section marks are left out. Heading words such as Command and Label
                // do enter the set, as sections are not tracked here.
                if (!command.empty() && command[0] != '*' && command[0] != '#') names.insert(command);
                begin = end + 1;
            }
            bytes += static_cast<std::int64_t>(text.size());
        }
        benchmark::DoNotOptimize(names.size());
    });
    state.SetBytesProcessed(bytes);
    state.counters["ns_per_set"] = g_splitNanos;
}
BENCHMARK(PlainSplit)->Unit(benchmark::kMillisecond);

void Parse(benchmark::State& state) {
    std::int64_t bytes = 0;
    const double perSet = NanosPerIteration(state, [&] {
        // Declared inside the body, so freeing the parsed chapters is timed too.
        std::vector<scenario::ChapterData> parsed;
        for (const std::string& chapter : Chapters()) {
            parsed.push_back(scenario::ChapterData::Parse(chapter));
            bytes += static_cast<std::int64_t>(chapter.size());
        }
        benchmark::DoNotOptimize(parsed.data());
    });
    state.SetBytesProcessed(bytes);
    state.counters["ns_per_set"] = perSet;
    if (g_splitNanos > 0) state.counters["x_plain_split"] = perSet / g_splitNanos;
}
BENCHMARK(Parse)->Unit(benchmark::kMillisecond);

// One engine and one player serve the whole run, so each iteration boots a fresh set of chapters
// over the previous one. The time includes the frame that finishes the boot.
void ParseAndBoot(benchmark::State& state) {
    engine::Engine engine(Options());
    engine::GameObject& object = engine::GameObject::Create("Engines");
    auto* play = object.AddComponent<scenario::PlayEngine>();
    object.AddComponent<Selvora::Scripts::Scenario::CustomCommandManager>();
    object.AddComponent<Selvora::Scripts::Scenario::DefaultCustomCommands>();
    std::int64_t bytes = 0;
    const double perSet = NanosPerIteration(state, [&] {
        auto scenarios = std::make_shared<scenario::ImportedScenarios>();
        for (const std::string& chapter : Chapters()) {
            scenarios->AddChapter(
                std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(chapter)));
            bytes += static_cast<std::int64_t>(chapter.size());
        }
        play->BootFromExportData(scenarios, "");
        engine.RunFrame();  // the boot completes in the engine's step
        benchmark::DoNotOptimize(play->HasLabel("C0_L0"));
    });
    // Row 1,950 of the last chapter writes this label (1950 / 50 = 39), so finding it shows that
    // the set was loaded to its end. Otherwise the run is reported as an error.
    if (!play->HasLabel("C19_L39")) state.SkipWithError("the generated chapters did not boot");
    state.SetBytesProcessed(bytes);
    state.counters["ns_per_set"] = perSet;
    if (g_rawNanos > 0) state.counters["x_read_bytes"] = perSet / g_rawNanos;
    if (g_splitNanos > 0) state.counters["x_plain_split"] = perSet / g_splitNanos;
}
BENCHMARK(ParseAndBoot)->Unit(benchmark::kMillisecond);

double g_idleNanos = 0;

// The player is never given a scenario here, and one frame runs before timing so that first-frame
// work stays out of the mean.
void IdleEngineFrame(benchmark::State& state) {
    engine::Engine engine(Options());
    engine::GameObject::Create("Engines").AddComponent<scenario::PlayEngine>();
    engine.RunFrame();
    g_idleNanos = NanosPerIteration(state, [&] { engine.RunFrame(); });
    state.counters["ns_per_frame"] = g_idleNanos;
}
BENCHMARK(IdleEngineFrame);

void PlayingEngineFrame(benchmark::State& state) {
    engine::Engine engine(Options());
    auto* play = engine::GameObject::Create("Engines").AddComponent<scenario::PlayEngine>();
    auto scenarios = std::make_shared<scenario::ImportedScenarios>();
    scenarios->AddChapter(std::make_shared<const scenario::ChapterData>(scenario::ChapterData::Parse(
        "#Chapter\tLoop\n#Sheet\tLoop\nCommand\tArg1\tArg2\tArg3\tText\tPageCtrl\n*Loop\n"
        "Text\tレイヤー\t\t\tいらっしゃいませ！今日はどの衣装にしようかな。\tNext\nJump\tLoop\n")));
    // The frame after this call completes the boot, so it has to come before the jump to the
    // label.
    play->BootFromExportData(scenarios, "");
    engine.RunFrame();
    play->JumpScenario("Loop");
    const double perFrame = NanosPerIteration(state, [&] { engine.RunFrame(); });
    // Had the loop ended, later frames would have had no line to play and would have pulled the
    // mean towards the idle cost.
    if (play->IsEndScenario()) state.SkipWithError("the scenario did not keep playing");
    state.counters["ns_per_frame"] = perFrame;
    if (g_idleNanos > 0) state.counters["x_idle_frame"] = perFrame / g_idleNanos;
}
BENCHMARK(PlayingEngineFrame);

}  // namespace
