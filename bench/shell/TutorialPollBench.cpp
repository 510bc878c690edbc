// Cost of the tutorial's lookups on a full screen, each beside a plain depth-first walk over the
// same objects that does the same checks without building lists; the ratios are counters.
// - One poll of a tap target's wait over 5,000 objects (8 canvases of 24 panels of 25 widgets,
//   every fifth widget a button): the active object of a name that is not there yet, and the
//   buttons of the loaded scenes searched for one of a name that is interactable (the only one of
//   that name is not). Both searches run to the end, as they do every 0.1 s while a target is
//   awaited.
// - One read of TutorialScene::RayCastTargetObjects over 2,000 graphics (4 canvases of 20 panels
//   of 24 images, every panel an image too); the walk also returns a new list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/tutorial/TutorialScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Ui.h"

namespace {

// Builds two synthetic screens and times the engine's lookups on them against hand-written
// recursive walks. Each benchmark creates its own engine, fills it with a screen and then
// measures, and the engine-side ones first check, untimed, that lookup and walk agree and that the
// screen has the expected size. The raw walks leave their time in file-level variables that the
// matching engine benchmarks divide by, so a raw walk has to run before its partner for the ratio
// to appear.
constexpr int kPollCanvases = 8;
constexpr int kPollPanels = 24;
constexpr int kPollWidgets = 25;
constexpr int kButtonEvery = 5;
// A panel with its widgets is 26 objects, 24 panels make 624, the canvas itself makes 625, and 8
// canvases give 5,000.
constexpr int kPollObjects = kPollCanvases * (1 + kPollPanels * (1 + kPollWidgets));
static_assert(kPollObjects == 5000);

constexpr int kGraphicCanvases = 4;
constexpr int kGraphicPanels = 20;
constexpr int kGraphicImages = 24;
// Canvases are left out because this counts graphics, not objects: 4 * 20 * 25 = 2,000.
constexpr int kGraphics = kGraphicCanvases * kGraphicPanels * (1 + kGraphicImages);
static_assert(kGraphics == 2000);

// No builder here gives an object this name, which forces the search by name through the whole
// screen.
constexpr std::string_view kAwaitedName = "SdActor(Clone)";
constexpr std::string_view kButtonName = "WorkButton";

// Zero means the raw walk has not run, for example when a filter left it out; the ratio counter is
// then omitted instead of dividing by zero.
double g_rawNanosPerPoll = 0;
double g_rawNanosPerRead = 0;

// Times the whole loop with one pair of clock reads, so the clock's own cost is spread over the
// iterations instead of being added to each.
template <typename Body>
double NanosPerIteration(benchmark::State& state, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body();
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return state.iterations() > 0 ? elapsed.count() / static_cast<double>(state.iterations()) : 0;
}

engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.PersistentDataPath = std::filesystem::temp_directory_path() / "qx-bench-tutorial-poll";
    return options;
}

// Created without a parent, so each canvas is a root from which the plain walks start.
engine::GameObject& MakeCanvas(const std::string& name) {
    auto& object = engine::GameObject::Create(name);
    object.AddComponent<ui::Canvas>();
    object.AddComponent<ui::GraphicRaycaster>();
    object.AddComponent<ui::CanvasGroup>();
    return object;
}

engine::GameObject& MakeImage(const std::string& name, engine::GameObject& parent) {
    auto& object = engine::GameObject::Create(name, &parent.transform());
    object.AddComponent<ui::RectTransform>();
    object.AddComponent<ui::Image>();
    return object;
}

// The roots, in creation order (the order the engine walks them).
std::vector<engine::GameObject*> BuildPollScreen() {
    std::vector<engine::GameObject*> roots;
    for (int c = 0; c < kPollCanvases; ++c) {
        engine::GameObject& canvas = MakeCanvas("Canvas" + std::to_string(c));
        roots.push_back(&canvas);
        for (int p = 0; p < kPollPanels; ++p) {
            engine::GameObject& panel = MakeImage("Panel" + std::to_string(p), canvas);
            for (int w = 0; w < kPollWidgets; ++w) {
                // With a step of 5, widgets 4, 9, 14, 19 and 24 of a panel become buttons, which
                // makes 5 a panel and 960 on the screen.
                if (w % kButtonEvery != kButtonEvery - 1) {
                    MakeImage("Label" + std::to_string(w), panel);
                    continue;
                }
                // True only for canvas 7, panel 23, widget 24. As 24 % 5 is 4, that widget is a
                // button, and it is the last object created, so a search in creation order meets
                // it at the very end.
                const bool last = c == kPollCanvases - 1 && p == kPollPanels - 1 && w == kPollWidgets - 1;
                engine::GameObject& object = MakeImage(last ? std::string(kButtonName) : "Button", panel);
                // Only the button with the sought name is made non-interactable; the others stay
                // interactable but fail the name test, so no button satisfies both conditions.
                object.AddComponent<ui::Button>()->SetInteractable(!last);
            }
        }
    }
    return roots;
}

std::vector<engine::GameObject*> BuildGraphicScreen() {
    std::vector<engine::GameObject*> roots;
    for (int c = 0; c < kGraphicCanvases; ++c) {
        engine::GameObject& canvas = MakeCanvas("Canvas" + std::to_string(c));
        roots.push_back(&canvas);
        for (int p = 0; p < kGraphicPanels; ++p) {
            engine::GameObject& panel = MakeImage("Panel" + std::to_string(p), canvas);
            for (int i = 0; i < kGraphicImages; ++i) MakeImage("Image" + std::to_string(i), panel);
        }
    }
    return roots;
}

struct PollResult {
    bool found = false;
    bool enabled = false;
};

// What a target's wait asks of the engine at each check.
PollResult EnginePoll() {
    PollResult result;
    result.found = engine::GameObject::Find(kAwaitedName) != nullptr;
    for (ui::Button* button : engine::FindObjectsOfType<ui::Button>()) {
        if (button->gameObject().name() == kButtonName && button->IsInteractable()) {
            result.enabled = true;
            break;
        }
    }
    return result;
}

// Flags are only ever raised, never cleared, so the caller must pass a fresh result for each poll.
// An inactive object cuts off its whole subtree, and a hit does not stop the walk.
void PlainPoll(const engine::GameObject& object, PollResult& result) {
    if (!object.activeInHierarchy()) return;
    if (object.name() == kAwaitedName) result.found = true;
    for (const auto& component : object.components()) {
        auto* button = dynamic_cast<ui::Button*>(component.get());
        if (button != nullptr && object.name() == kButtonName && button->IsInteractable())
            result.enabled = true;
    }
    for (const auto& child : object.children()) PlainPoll(*child, result);
}

// Appends an object's own graphics before those of its children, parent first. This order matters
// because RayCastTargetObjects compares the lists element by element.
void PlainCollect(const engine::GameObject& object, std::vector<ui::Graphic*>& found) {
    if (!object.activeInHierarchy()) return;
    // The cast also accepts derived types, which is how the Image components are collected as
    // graphics.
    for (const auto& component : object.components())
        if (auto* graphic = dynamic_cast<ui::Graphic*>(component.get())) found.push_back(graphic);
    for (const auto& child : object.children()) PlainCollect(*child, found);
}

std::vector<ui::Graphic*> PlainRead(const std::vector<engine::GameObject*>& roots) {
    std::vector<ui::Graphic*> found;
    for (const engine::GameObject* root : roots) PlainCollect(*root, found);
    return found;
}

void PollRawWalk(benchmark::State& state) {
    engine::Engine engine(Options());
    // The engine is created before the screen because the objects are built into it; the list of
    // roots holds plain pointers and owns nothing.
    const std::vector<engine::GameObject*> roots = BuildPollScreen();
    g_rawNanosPerPoll = NanosPerIteration(state, [&] {
        PollResult result;
        for (const engine::GameObject* root : roots) PlainPoll(*root, result);
        benchmark::DoNotOptimize(result);
    });
    state.counters["ns_per_poll"] = g_rawNanosPerPoll;
}
// Registered ahead of PollEngineLookups, since benchmarks run in registration order by default and
// that one reads the time stored here.
BENCHMARK(PollRawWalk);

void PollEngineLookups(benchmark::State& state) {
    engine::Engine engine(Options());
    const std::vector<engine::GameObject*> roots = BuildPollScreen();
    PollResult plain;
    for (const engine::GameObject* root : roots) PlainPoll(*root, plain);
    const PollResult looked = EnginePoll();
    // Guards the measurement: a hit would let EnginePoll leave its loop early, and a different
    // object count would make the figures describe another screen.
    if (engine.Scenes().AllObjects(false).size() != kPollObjects || plain.found || plain.enabled ||
        looked.found || looked.enabled) {
        state.SkipWithError(
            "the screen is not 5,000 objects with nothing to find, or the poll and the walk disagree");
        return;
    }
    const double perPoll = NanosPerIteration(state, [&] {
        PollResult result = EnginePoll();
        benchmark::DoNotOptimize(result);
    });
    state.counters["ns_per_poll"] = perPoll;
    // A poll of 300 us beside a walk of 200 us gives 1.5; values below 1 mean the engine's lookups
    // are the faster side.
    if (g_rawNanosPerPoll > 0) state.counters["x_plain_walk"] = perPoll / g_rawNanosPerPoll;
}
BENCHMARK(PollEngineLookups);

void RayCastTargetsRawWalk(benchmark::State& state) {
    engine::Engine engine(Options());
    const std::vector<engine::GameObject*> roots = BuildGraphicScreen();
    g_rawNanosPerRead = NanosPerIteration(state, [&] {
        // The list is built and freed inside the timed body, so its allocations count here just as
        // they do for the engine's read.
        std::vector<ui::Graphic*> found = PlainRead(roots);
        benchmark::DoNotOptimize(found.data());
    });
    state.counters["ns_per_read"] = g_rawNanosPerRead;
}
BENCHMARK(RayCastTargetsRawWalk);

void RayCastTargetObjects(benchmark::State& state) {
    engine::Engine engine(Options());
    const std::vector<engine::GameObject*> roots = BuildGraphicScreen();
    // Compares the pointers and their order, not just the number, so both sides must return the
    // same graphics in the same sequence before anything is timed.
    if (Selvora::Scripts::Scene::TutorialScene::RayCastTargetObjects() != PlainRead(roots) ||
        PlainRead(roots).size() != kGraphics) {
        state.SkipWithError("the read and the walk disagree, or the screen is not 2,000 graphics");
        return;
    }
    const double perRead = NanosPerIteration(state, [&] {
        std::vector<ui::Graphic*> found = Selvora::Scripts::Scene::TutorialScene::RayCastTargetObjects();
        benchmark::DoNotOptimize(found.data());
    });
    state.counters["ns_per_read"] = perRead;
    if (g_rawNanosPerRead > 0) state.counters["x_plain_walk"] = perRead / g_rawNanosPerRead;
}
BENCHMARK(RayCastTargetObjects);

}  // namespace
