// The puzzle board's per-frame work on the sample board (7 x 7) and on a 12 x 12 board: a settled
// frame, a frame with a held finger being hit-tested, and a frame after a 30-block chain (the
// refill, 30 bursts of 30 particles and 30 trails, about 1,500 live effect objects). Prints the
// frame's cost, its ratio to the settled frame, and the cost per live effect object.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "content/minigames/MiniGames.h"
#include "content/minigames/puzzle/PuzzleScene.h"
#include "game/minigames/puzzle/board/Block.h"
#include "game/minigames/puzzle/board/EmptyFill.h"
#include "game/minigames/puzzle/board/TileLogic.h"
#include "game/minigames/puzzle/board/UiLogic.h"
#include "game/minigames/puzzle/view/Board.h"
#include "game/minigames/puzzle/view/LinkMatchTileUi.h"
#include "game/minigames/puzzle/view/Particles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/device/Random.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"

namespace {

namespace P = ::Puzzle::Scripts;
namespace Sample = Content::MiniGames::Puzzle;

// The board as the battle runs it each frame, without the rest of the scene.
class Rig {
public:
    explicit Rig(P::Cell size) {
        options_.PersistentDataPath = "bench-persistent";
        engine_ = std::make_unique<engine::Engine>(options_);
        Content::MiniGames::Register(*engine_);
        auto& camera = engine::GameObject::Create("Camera");
        auto* cam = camera.AddComponent<ui::Camera>();
        cam->SetOrthographicSize(960);
        auto& panel = engine::GameObject::Create("Panel");
        auto& boardObject = engine::GameObject::Create("Board", &panel.transform());
        boardObject.AddComponent<ui::RectTransform>()->SetSizeDelta(Sample::BoardSize);
        boardObject.transform().SetLocalPosition({Sample::BoardPosition.x, Sample::BoardPosition.y, 0});
        auto* board = boardObject.AddComponent<P::Board>();
        board->FrameSize = Sample::FrameSize;
        board->TilesMargin = Sample::TilesMargin;
        board->BoardPadding = Sample::BoardPadding;
        view_.TilesNum = size;
        view_.TileSize = Sample::TileSize;
        view_.Panel = &panel;
        view_.Board = board;
        view_.Camera = cam;
        for (const char* path : {"Puzzle/Blocks/Power", "Puzzle/Blocks/Intelligence", "Puzzle/Blocks/Charm",
                                 "Puzzle/Blocks/Technology"})
            view_.BlocksTemplate.push_back(engine::Resources::Current().Load(path));
        ui_ = std::make_shared<P::LinkMatchTileUi>(view_);
        logic_ = std::make_shared<P::TileLogic>(std::make_shared<P::UiLogic>(), size);
        engine::Random::Current().InitState(11);
        while (Frame()) {}
        for (int i = 0; i < 30; ++i) Frame();
    }

    // One battle frame of the board; true while it is unsettled.
    bool Frame() {
        P::UpdateEmptyFill(*logic_, *ui_, [] { return engine::Random::Current().Range(0, 4); });
        const bool moving = logic_->IsBlocksMoveToAnim();
        engine_->RunFrame();
        return moving;
    }
    void HitTest() { benchmark::DoNotOptimize(logic_->FindIntersectBlock({ui_->TilePos(3, 3).x, ui_->TilePos(3, 3).y, 0})); }
    // Destroys 30 blocks (or every block of a smaller board) with their effects.
    void Chain() {
        std::vector<P::Block*> chain;
        const P::Cell size = logic_->Tiles().size();
        for (int x = 0; x < size.x && chain.size() < 30; ++x)
            for (int y = 0; y < size.y && chain.size() < 30; ++y)
                if (auto* block = logic_->Tiles().At(x, y)) chain.push_back(block);
        auto ui = ui_;
        logic_->DestroyBlocks(chain, [ui](P::Block& b) { ui->DestroyBlockEffect(b, [](engine::Vector2) {}); }, nullptr);
    }
    static int LiveEffects() {
        int live = 0;
        for (auto* particle : engine::FindObjectsOfType<P::Particle>())
            if (!particle->gameObject().isDestroyPending()) ++live;
        return live;
    }

private:
    engine::EngineOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    P::UiView view_;
    std::shared_ptr<P::LinkMatchTileUi> ui_;
    std::shared_ptr<P::TileLogic> logic_;
};

double g_settled[2] = {0, 0};

template <typename Body>
double Measure(benchmark::State& state, Body&& body) {
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        total += elapsed.count();
        state.SetIterationTime(elapsed.count() / 1e9);
    }
    return state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
}

P::Cell SizeOf(const benchmark::State& state) { return state.range(0) == 0 ? Sample::TilesNum : P::Cell{12, 12}; }

void SettledFrame(benchmark::State& state) {
    Rig rig(SizeOf(state));
    const double ns = Measure(state, [&] { rig.Frame(); });
    g_settled[state.range(0)] = ns;
    state.counters["ns_per_frame"] = ns;
}

void HeldFingerFrame(benchmark::State& state) {
    Rig rig(SizeOf(state));
    const double ns = Measure(state, [&] {
        rig.HitTest();
        rig.Frame();
    });
    state.counters["ns_per_frame"] = ns;
    if (g_settled[state.range(0)] > 0) state.counters["x_settled"] = ns / g_settled[state.range(0)];
}

// The frame 21 frames after the chain, when the trails have made all their particles.
void FrameAfterChain(benchmark::State& state) {
    Rig rig(SizeOf(state));
    double total = 0;
    double live = 0;
    for (auto _ : state) {
        rig.Chain();
        for (int i = 0; i < 21; ++i) rig.Frame();
        live = Rig::LiveEffects();
        const auto start = std::chrono::steady_clock::now();
        rig.Frame();
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        total += elapsed.count();
        state.SetIterationTime(elapsed.count() / 1e9);
        for (int i = 0; i < 120; ++i) rig.Frame();  // every effect gone, the board full again
    }
    const double ns = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
    state.counters["ns_per_frame"] = ns;
    state.counters["live_effects"] = live;
    const double settled = g_settled[state.range(0)];
    if (settled > 0) state.counters["x_settled"] = ns / settled;
    if (live > 0) state.counters["ns_per_effect"] = (ns - settled) / live;
}

BENCHMARK(SettledFrame)->Arg(0)->Arg(1)->UseManualTime();
BENCHMARK(HeldFingerFrame)->Arg(0)->Arg(1)->UseManualTime();
BENCHMARK(FrameAfterChain)->Arg(0)->Arg(1)->UseManualTime()->Iterations(20);

}  // namespace
