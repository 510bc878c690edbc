// The battle's worked rules, one row per case, each as its rule states it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/minigames/puzzle/actors/ActorList.h"
#include "game/minigames/puzzle/actors/Enemy.h"
#include "game/minigames/puzzle/actors/Player.h"
#include "game/minigames/puzzle/attack/PlayerAttack.h"
#include "game/minigames/puzzle/board/BoardSize.h"
#include "game/minigames/puzzle/board/CellLayout.h"
#include "game/minigames/puzzle/board/EmptyFill.h"
#include "game/minigames/puzzle/system/WholeNumber.h"
#include "tests/game/minigames/puzzle/BoardStage.h"
#include "tests/support/EngineHarness.h"

namespace Puzzle::Scripts {
namespace {

using testing::StageTileUi;

class WorkedRulesTest : public qx::testing::EngineTest {
protected:
    struct Row {
        const char* Rule;
        const char* Case;
        std::function<void()> Check;
    };

    std::shared_ptr<TileLogic> Logic(Cell size) { return std::make_shared<TileLogic>(std::make_shared<UiLogic>(), size); }

    // The chain's damage for a player of the given power and characteristic points.
    static float ChainDamage(float pow, float magnification, int n) {
        Player player;
        player.SetAttackPow(pow);
        player.SetMagnificationPow(magnification);
        StageTileUi ui({4, 4});
        std::vector<Block*> chain;
        for (int i = 0; i < n; ++i) chain.push_back(&ui.Make(1, {0, 0}));
        return player.Attack()->Damage(nullptr, chain)->Damage();
    }

    std::vector<Block*> Blocks(StageTileUi& ui, int kind, int n) {
        std::vector<Block*> blocks;
        for (int i = 0; i < n; ++i) blocks.push_back(&ui.Make(kind, {0, 0}));
        return blocks;
    }

    std::vector<Row> Rows() {
        return {
            {"board size", "(3, 8) and (2, 2)",
             [] {
                 EXPECT_EQ(AtLeastFour({3, 8}), (Cell{4, 8}));
                 EXPECT_EQ(AtLeastFour({2, 2}), (Cell{4, 4}));
             }},
            {"neighbours", "even (0, 0); odd (1, 0); odd interior (3, 2)",
             [this] {
                 auto logic = Logic({6, 5});
                 EXPECT_EQ(logic->Neighbours(0, 0), (std::vector<Cell>{{1, 0}, {1, 1}, {0, 1}}));
                 EXPECT_EQ(logic->Neighbours(1, 0), (std::vector<Cell>{{0, 0}, {2, 0}, {1, 1}}));
                 const auto inner = logic->Neighbours(3, 2);
                 EXPECT_EQ(inner.size(), 6u);
                 EXPECT_NE(std::find(inner.begin(), inner.end(), Cell{2, 1}), inner.end());
                 EXPECT_NE(std::find(inner.begin(), inner.end(), Cell{4, 1}), inner.end());
             }},
            {"destroyable", "an empty cell; a block matched only on its left; a board without a group",
             [this] {
                 auto logic = Logic({4, 4});
                 StageTileUi ui({4, 4});
                 EXPECT_TRUE(logic->CanDestroyCheck(0, 0, nullptr));
                 // Kinds alternate by column, so no block has two neighbours of its own kind, and
                 // the odd last column's left neighbour matches it only when set to its kind.
                 for (int x = 0; x < 4; ++x)
                     for (int y = 0; y < 4; ++y) ui.Put(*logic, 1 + (x + y * 2) % 4, x, y);
                 ClearLog();
                 EXPECT_FALSE(logic->CanDestroyBlocks());
                 EXPECT_TRUE(LogContains("Can't destroy blocks"));
                 Block& last = *logic->Tiles().At(3, 2);
                 last._type = logic->Tiles().At(2, 2)->_type;
                 EXPECT_FALSE(logic->CanDestroyCheck(3, 2, &last));
             }},
            {"refill", "a column of 4 rows, A in row 0, B in row 1",
             [this] {
                 auto logic = Logic({1, 4});
                 StageTileUi ui({1, 4});
                 Block& a = ui.Put(*logic, 1, 0, 0);
                 Block& b = ui.Put(*logic, 2, 0, 1);
                 auto fill = [&] { UpdateEmptyFill(*logic, ui, [] { return 2; }); };
                 fill();
                 EXPECT_EQ(logic->Tiles().At(0, 3), &b);
                 EXPECT_EQ(logic->Tiles().At(0, 1), nullptr);
                 EXPECT_EQ(logic->Tiles().At(0, 2), nullptr);
                 fill();
                 EXPECT_EQ(logic->Tiles().At(0, 2), &a);
                 EXPECT_EQ(logic->Tiles().At(0, 0), nullptr);
                 EXPECT_EQ(logic->Tiles().At(0, 1), nullptr);
                 fill();
                 ASSERT_NE(logic->Tiles().At(0, 1), nullptr);
                 EXPECT_EQ(logic->Tiles().At(0, 1)->_type, 3);
                 EXPECT_EQ(logic->Tiles().At(0, 0), nullptr);
                 fill();
                 EXPECT_NE(logic->Tiles().At(0, 0), nullptr);
                 EXPECT_EQ(ui.Made, 4);
                 EXPECT_EQ(logic->Tiles().At(0, 3)->_posInBoard, (engine::Vector2{0, 3}));
             }},
            {"block motion", "local y 200 to 0",
             [this] {
                 StageTileUi ui({4, 4});
                 Block& block = ui.Make(1, {0, 200});
                 block.moveToY(0);
                 int frames = 0;
                 while (block.isAnimation() && frames < 100) {
                     RunFrames(1);
                     ++frames;
                 }
                 EXPECT_EQ(frames, 19);
                 EXPECT_NEAR(block.transform().localPosition().y, 0.228f, 0.001f);
             }},
            {"hit test", "a point on a block's edge; a point outside every block",
             [this] {
                 auto logic = Logic({4, 4});
                 StageTileUi ui({4, 4});
                 Block& block = ui.Put(*logic, 1, 1, 0);
                 const engine::Vector3 at = block.transform().localPosition();
                 EXPECT_EQ(logic->FindIntersectBlock({at.x + 40, at.y - 40, 5}), (engine::Vector2{1, 0}));
                 EXPECT_EQ(logic->FindIntersectBlock({at.x + 40.5f, at.y, 0}), (engine::Vector2{-1, -1}));
             }},
            {"TilePos", "F (80, 80), P = M = S = B = 0, 6 rows",
             [] {
                 const CellLayout layout{{0, 0}, {0, 0}, {80, 80}, {0, 0}, {0, 0}, {4, 6}};
                 EXPECT_EQ(layout.Position(0, 0), (engine::Vector2{-40, 280}));
                 EXPECT_EQ(layout.Position(1, 0), (engine::Vector2{40, 320}));
                 EXPECT_EQ(layout.Position(-1, 0), (engine::Vector2{0, 0}));
                 EXPECT_EQ(layout.Position(4, 0), (engine::Vector2{0, 0}));
             }},
            {"damage", "AttackPow 100, MagnificationPow 150",
             [] {
                 const std::pair<int, float> cases[] = {{3, 150}, {4, 165}, {10, 300}, {11, 315},
                                                        {12, 330}, {20, 450}, {30, 600}};
                 for (const auto& [n, damage] : cases) EXPECT_EQ(ChainDamage(100, 150, n), damage) << n;
             }},
            {"rounding", "half to even in single precision",
             [] {
                 EXPECT_EQ(ChainDamage(15, 100, 4), 16);  // 16.5
                 EXPECT_EQ(ChainDamage(25, 100, 4), 28);  // 27.5
                 EXPECT_EQ(ChainDamage(37, 120, 7), 62);  // 62.16
             }},
            {"recovery", "RecoveryPoint 2.5 with 5 blocks; with 3",
             [this] {
                 Player player;
                 player.SetRecoveryPoint(2.5f);
                 StageTileUi ui({4, 4});
                 EXPECT_FLOAT_EQ(player.Recovery()->Recovery(Blocks(ui, 1, 5))->Recovery(), 2.502f);
                 EXPECT_FLOAT_EQ(player.Recovery()->Recovery(Blocks(ui, 1, 3))->Recovery(), 2.5f);
             }},
            {"time", "remaining 5.4; 59.6; 4.5",
             [] {
                 EXPECT_EQ(WholeNumberText(5.4f, 2), "05");
                 EXPECT_EQ(WholeNumberText(59.6f, 2), "60");
                 EXPECT_EQ(WholeNumberText(4.5f, 2), "05");
             }},
            {"actors", "an empty list; SetIndex(-1); RemoveHead on the last; MaxHp 0",
             [] {
                 ActorList<Player> none({});
                 EXPECT_EQ(none.Actor().Value(), nullptr);
                 EXPECT_FALSE(none.HasActor());
                 auto first = std::make_shared<Player>();
                 auto second = std::make_shared<Player>();
                 ActorList<Player> two({first, second});
                 two.SetIndex(-1);
                 two.SetIndex(2);
                 EXPECT_EQ(two.Actor().Value(), first);
                 two.RemoveHead();
                 EXPECT_EQ(two.Actor().Value(), second);
                 EXPECT_TRUE(two.HasActor());
                 two.RemoveHead();
                 EXPECT_EQ(two.Actor().Value(), second);
                 EXPECT_FALSE(two.HasActor());
                 Player zero;
                 zero.Hp().SetValue(50);
                 EXPECT_EQ(zero.HpFraction(), 0.0f);
             }},
        };
    }
};

TEST_F(WorkedRulesTest, EachRuleGivesItsWorkedResult) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(std::string(row.Rule) + ": " + row.Case);
        row.Check();
    }
}

}  // namespace
}  // namespace Puzzle::Scripts
