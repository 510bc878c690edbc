/*
 * Creates the blocks of the board, works out where cells lie and plays the effects of a destroyed
 * block. Positions come from a layout that is rebuilt from the view on each request, so changes to
 * the board's settings take effect at the next call. New objects are placed under the view's
 * panel, and creation yields null when a needed template or the panel is missing. The view itself
 * must be set before use, since it is read unchecked.
 */
#include "game/minigames/puzzle/view/LinkMatchTileUi.h"

#include "game/minigames/puzzle/board/Block.h"
#include "game/minigames/puzzle/view/Board.h"
#include "game/minigames/puzzle/view/Particles.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"

namespace Puzzle::Scripts {

CellLayout LinkMatchTileUi::Layout() const {
    CellLayout layout;
    layout.TilesNum = _uiView->TilesNum;
    // Without a board the layout keeps its own defaults for everything but the tile count; without
    // a camera only Base does.
    if (const Board* board = _uiView->Board.Get()) {
        layout.FrameSize = board->FrameSize;
        layout.BoardPadding = board->BoardPadding;
        layout.TilesMargin = board->TilesMargin;
        if (const auto* rect = board->RectTransform()) layout.Size = rect->sizeDelta();
        if (const auto* camera = _uiView->Camera.Get()) {
            const engine::Vector3 b = camera->ScreenToWorldPoint(board->transform().localPosition());
            layout.Base = {b.x, b.y};
        }
    }
    return layout;
}

Block* LinkMatchTileUi::NewBlock(std::int32_t type, std::int32_t x) {
    auto* panel = _uiView->Panel.Get();
    // The range is tested before the index is used, so a negative or too large type ends in a
    // warning and null. Callers must handle the null.
    if (type < 0 || type >= static_cast<std::int32_t>(_uiView->BlocksTemplate.size()) ||
        _uiView->BlocksTemplate[type] == nullptr || panel == nullptr) {
        engine::Debug::LogWarning("LinkMatchTileUi: no block template " + std::to_string(type));
        return nullptr;
    }
    engine::GameObject& made = engine::Instantiate(*_uiView->BlocksTemplate[type], &panel->transform());
    auto* block = made.GetComponent<Block>();
    // A template without a Block component is of no use here, so the fresh instance is destroyed
    // rather than left on the panel.
    if (block == nullptr) {
        engine::Destroy(&made);
        return nullptr;
    }
    // Only the column's x is taken from the layout; the block starts at height 200 whatever row it
    // is meant for.
    made.transform().SetLocalPosition({TilePos(x, 0).x, 200, 0});
    auto* rect = made.GetComponent<ui::RectTransform>();
    if (rect == nullptr) rect = made.AddComponent<ui::RectTransform>();
    rect->SetSizeDelta({static_cast<float>(_uiView->TileSize.x), static_cast<float>(_uiView->TileSize.y)});
    block->RectTransform = rect;
    made.transform().SetLocalScale({1, 1, 1});
    return block;
}

engine::Vector2 LinkMatchTileUi::TilePos(std::int32_t x, std::int32_t y) { return Layout().Position(x, y); }

engine::GameObject* LinkMatchTileUi::MakeBlockDestroyParticle() {
    const engine::Template* source = engine::Resources::Current().Load(BlockDestroyParticlePath);
    return source != nullptr ? &engine::Instantiate(*source) : nullptr;
}

engine::GameObject* LinkMatchTileUi::MakePlayerAttackParticle() {
    const engine::Template* source = engine::Resources::Current().Load(PlayerAttackParticlePath);
    return source != nullptr ? &engine::Instantiate(*source) : nullptr;
}

// The burst is optional, but the trail carries finishAction: if the panel or the trail's particle
// component is absent, the method returns and the action is not called.
void LinkMatchTileUi::DestroyBlockEffect(Block& block, std::function<void(engine::Vector2)> finishAction) {
    auto* panel = _uiView->Panel.Get();
    if (panel == nullptr) return;
    if (engine::GameObject* burst = MakeBlockDestroyParticle()) {
        burst->transform().SetParent(&panel->transform(), false);
        if (auto* particle = burst->GetComponent<BlockDestroyParticle>()) particle->generate(block);
    }
    engine::GameObject* trail = MakePlayerAttackParticle();
    auto* particle = trail != nullptr ? trail->GetComponent<PlayerAttackParticle>() : nullptr;
    if (particle == nullptr) return;
    const engine::Vector3 at = block.transform().localPosition();
    // The trail ends at (0, 300) unless the type says otherwise. A type 6 block at (40, -60) has
    // its trail end where it starts, at (40, -60), and a type 5 block sends it to (0, -500).
    engine::Vector2 end{0, 300};
    if (block._type == 6) end = {at.x, at.y};
    if (block._type == 5) end = {0, -500};
    particle->generate(*panel, block, {at.x, at.y}, end);
    // The action is handed over after generate, so it cannot run during that call.
    particle->Finish = std::move(finishAction);
}

}  // namespace Puzzle::Scripts
