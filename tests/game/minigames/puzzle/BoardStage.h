#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/minigames/puzzle/board/Block.h"
#include "game/minigames/puzzle/board/CellLayout.h"
#include "game/minigames/puzzle/board/ITileUi.h"
#include "game/minigames/puzzle/board/TileLogic.h"
#include "game/minigames/puzzle/board/UiLogic.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Puzzle::Scripts::testing {

// A board view without templates: blocks of the given kinds under one panel object, placed by the
// sample board's pitch (70 by 80, no padding), each 80 by 80.
class StageTileUi final : public ITileUi {
public:
    explicit StageTileUi(Cell tilesNum) : layout_{{0, 0}, {0, 0}, {70, 80}, {0, 0}, {0, 0}, tilesNum} {}

    engine::GameObject& Panel() {
        if (!panel_) panel_ = &engine::GameObject::Create("Panel");
        return *panel_;
    }
    // Kinds of the blocks NewBlock makes, by template index.
    std::vector<std::int32_t> Kinds{1, 2, 3, 4, 5, 6};
    std::int32_t Made = 0;

    Block& Make(std::int32_t kind, engine::Vector2 at) {
        auto& object = engine::GameObject::Create("Block", &Panel().transform());
        auto* rect = object.AddComponent<ui::RectTransform>();
        rect->SetSizeDelta({80, 80});
        object.AddComponent<ui::Image>();
        auto* block = object.AddComponent<Block>();
        block->RectTransform = rect;
        block->_type = kind;
        object.transform().SetLocalPosition({at.x, at.y, 0});
        ++Made;
        return *block;
    }
    // A block resting in its cell.
    Block& Put(TileLogic& logic, std::int32_t kind, std::int32_t x, std::int32_t y) {
        Block& block = Make(kind, TilePos(x, y));
        logic.Tiles().Set(x, y, &block);
        block._posInBoard = {static_cast<float>(x), static_cast<float>(y)};
        return block;
    }

    Block* NewBlock(std::int32_t type, std::int32_t x) override {
        return &Make(Kinds.at(static_cast<std::size_t>(type)), {TilePos(x, 0).x, 200});
    }
    engine::Vector2 TilePos(std::int32_t x, std::int32_t y) override { return layout_.Position(x, y); }
    void DestroyBlockEffect(Block&, std::function<void(engine::Vector2)>) override {}

private:
    CellLayout layout_;
    engine::GameObject* panel_ = nullptr;
};

}  // namespace Puzzle::Scripts::testing
