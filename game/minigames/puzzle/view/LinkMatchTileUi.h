#pragma once

#include "game/minigames/puzzle/board/CellLayout.h"
#include "game/minigames/puzzle/board/ITileUi.h"
#include "game/minigames/puzzle/view/UiView.h"

namespace Puzzle::Scripts {

// The board view of the link-match battle: blocks from the view's templates under its panel,
// cells placed by the Board's layout, and the burst and trail of each destroyed block.
class LinkMatchTileUi : public ITileUi {
public:
    static constexpr const char* BlockDestroyParticlePath = "Puzzle/BlockDestroyParticle";
    static constexpr const char* PlayerAttackParticlePath = "Puzzle/PlayerAttackParticle";

    // The view belongs to the battle that owns this object.
    explicit LinkMatchTileUi(const Scripts::UiView& uiView) : _uiView(&uiView) {}

    Block* NewBlock(std::int32_t type, std::int32_t x) override;
    engine::Vector2 TilePos(std::int32_t x, std::int32_t y) override;
    void DestroyBlockEffect(Block& block, std::function<void(engine::Vector2)> finishAction) override;
    engine::GameObject* MakeBlockDestroyParticle();
    engine::GameObject* MakePlayerAttackParticle();

    CellLayout Layout() const;

private:
    const Scripts::UiView* _uiView;
};

}  // namespace Puzzle::Scripts
