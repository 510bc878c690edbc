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
#include "game/minigames/puzzle/sequence/PuzzleEvent.h"
#include "game/minigames/puzzle/system/LinkMatch.h"
#include "game/minigames/puzzle/system/WholeNumber.h"
#include "game/minigames/puzzle/view/DamageLabel.h"
#include "game/minigames/puzzle/view/Particles.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "tests/game/minigames/puzzle/BoardStage.h"
#include "tests/game/kit/ShellTest.h"
#include "tests/support/EngineHarness.h"

namespace Puzzle::Scripts {
namespace {

using testing::StageTileUi;

// The shell fixture brings the data manager, which the enemy levels read.
class WorkedRulesTest : public Selvora::Testing::ShellTest {
protected:
    // Rule and Case serve only as the label of a failure; the expectations are in Check. A failed
    // ASSERT leaves just that one function, so the rows after it still run.
    struct Row {
        const char* Rule;
        const char* Case;
        std::function<void()> Check;
    };

    std::shared_ptr<TileLogic> Logic(Cell size) { return std::make_shared<TileLogic>(std::make_shared<UiLogic>(), size); }

    // The chain's damage for a player of the given power and characteristic points.
    static float ChainDamage(float pow, float magnification, int n) {
        // Builds a chain of n blocks of one kind, all at the origin and in no board, because the
        // number of blocks is what the damage cases vary.
        Player player;
        player.SetAttackPow(pow);
        player.SetMagnificationPow(magnification);
        StageTileUi ui({4, 4});
        std::vector<Block*> chain;
        for (int i = 0; i < n; ++i) chain.push_back(&ui.Make(1, {0, 0}));
        return player.Attack()->Damage(nullptr, chain)->Damage();
    }

    // Blocks that are made but not put in a board, for rules that look at the chain alone.
    std::vector<Block*> Blocks(StageTileUi& ui, int kind, int n) {
        std::vector<Block*> blocks;
        for (int i = 0; i < n; ++i) blocks.push_back(&ui.Make(kind, {0, 0}));
        return blocks;
    }

    // A battle controller off its scene: only the parts a row names are set.
    LinkMatch& Battle() {
        auto& object = engine::GameObject::Create("Battle");
        auto* battle = object.AddComponent<LinkMatch>();
        battle->PuzzleEvent = object.AddComponent<Scripts::PuzzleEvent>();
        battle->UiView.Panel = &engine::GameObject::Create("Panel");
        battle->StageArgument = std::make_shared<StageArgument>();
        // Puts the battle in time mode, on which the drawing of new blocks in a later row depends.
        battle->StageArgument->UseTimeLimit = true;
        return *battle;
    }

    // Building the table runs nothing; each Check makes what it needs when it is called. All rows
    // run inside one test and share its engine, so objects and log lines of earlier rows can still
    // be there.
    std::vector<Row> Rows() {
        return {
            {"board size", "(3, 8) and (2, 2)",
             [] {
                 // Each side is raised to 4 on its own and a larger one is kept: 3 becomes 4 while
                 // 8 stays.
                 EXPECT_EQ(AtLeastFour({3, 8}), (Cell{4, 8}));
                 EXPECT_EQ(AtLeastFour({2, 2}), (Cell{4, 4}));
             }},
            {"neighbours", "even (0, 0); odd (1, 0); odd interior (3, 2)",
             [this] {
                 auto logic = Logic({6, 5});
                 // Odd columns stand half a cell higher. An even column therefore touches its side
                 // columns in the same row and the one below, here (1, 0) and (1, 1), and an odd
                 // column in the same row and the one above. Cells off the board are left out,
                 // which is why a corner has only three.
                 EXPECT_EQ(logic->Neighbours(0, 0), (std::vector<Cell>{{1, 0}, {1, 1}, {0, 1}}));
                 EXPECT_EQ(logic->Neighbours(1, 0), (std::vector<Cell>{{0, 0}, {2, 0}, {1, 1}}));
                 const auto inner = logic->Neighbours(3, 2);
                 // Away from the edges there are six: two in the block's own column and two in
                 // each side column. (2, 1) and (4, 1) are those one row up, which only an odd
                 // column has.
                 EXPECT_EQ(inner.size(), 6u);
                 EXPECT_NE(std::find(inner.begin(), inner.end(), Cell{2, 1}), inner.end());
                 EXPECT_NE(std::find(inner.begin(), inner.end(), Cell{4, 1}), inner.end());
             }},
            {"destroyable", "an empty cell; a block matched only on its left; a board without a group",
             [this] {
                 auto logic = Logic({4, 4});
                 StageTileUi ui({4, 4});
                 // A cell without a block counts as destroyable, so a gap does not make the check
                 // fail.
                 EXPECT_TRUE(logic->CanDestroyCheck(0, 0, nullptr));
                 // Kinds alternate by column, so no block has two neighbours of its own kind, and
                 // the odd last column's left neighbour matches it only when set to its kind.
                 for (int x = 0; x < 4; ++x)
                     for (int y = 0; y < 4; ++y) ui.Put(*logic, 1 + (x + y * 2) % 4, x, y);
                 // Earlier rows may have written to the log, so it is emptied to make sure that
                 // the message comes from the next call.
                 ClearLog();
                 EXPECT_FALSE(logic->CanDestroyBlocks());
                 EXPECT_TRUE(LogContains("Can't destroy blocks"));
                 Block& last = *logic->Tiles().At(3, 2);
                 // Changes the block from kind 4 to kind 3, that of (2, 2). Its other neighbours
                 // (2, 1), (3, 1) and (3, 3) are of kinds 1, 2 and 2, so it has a single match,
                 // and one is not enough.
                 last._type = logic->Tiles().At(2, 2)->_type;
                 EXPECT_FALSE(logic->CanDestroyCheck(3, 2, &last));
             }},
            {"refill", "a column of 4 rows, A in row 0, B in row 1",
             [this] {
                 auto logic = Logic({1, 4});
                 StageTileUi ui({1, 4});
                 Block& a = ui.Put(*logic, 1, 0, 0);
                 Block& b = ui.Put(*logic, 2, 0, 1);
                 // The drawing function returns a template index, not a kind: index 2 of the
                 // stage's Kinds is 3, the type checked on the new block below.
                 auto fill = [&] { UpdateEmptyFill(*logic, ui, [] { return 2; }); };
                 // In this column each call settles one block, the lowest first: B falls from row
                 // 1 to 3, then A from row 0 to 2. Only after that do new blocks come in, at row 1
                 // and then at row 0.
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
                 // Counts A and B too, since Put makes its blocks through Make: 2 placed and 2
                 // refilled.
                 EXPECT_EQ(ui.Made, 4);
                 // The block's own record of its cell must move along with the table of tiles.
                 EXPECT_EQ(logic->Tiles().At(0, 3)->_posInBoard, (engine::Vector2{0, 3}));
             }},
            {"block motion", "local y 200 to 0",
             [this] {
                 StageTileUi ui({4, 4});
                 Block& block = ui.Make(1, {0, 200});
                 block.moveToY(0);
                 int frames = 0;
                 // The limit of 100 ends the loop if the motion never stops.
                 while (block.isAnimation() && frames < 100) {
                     RunFrames(1);
                     ++frames;
                 }
                 EXPECT_EQ(frames, 19);
                 // The block comes to rest close to its target, not on it. The figure fits a
                 // motion that covers 30 % of the remaining way in each frame: 200 * 0.7^19 is
                 // about 0.228.
                 EXPECT_NEAR(block.transform().localPosition().y, 0.228f, 0.001f);
             }},
            {"hit test", "a point on a block's edge; a point outside every block",
             [this] {
                 auto logic = Logic({4, 4});
                 StageTileUi ui({4, 4});
                 Block& block = ui.Put(*logic, 1, 1, 0);
                 const engine::Vector3 at = block.transform().localPosition();
                 // The block is 80 by 80 around its position, so 40 to the side and 40 down is
                 // exactly a corner, and the edge still counts as inside. The z of 5 plays no
                 // part.
                 EXPECT_EQ(logic->FindIntersectBlock({at.x + 40, at.y - 40, 5}), (engine::Vector2{1, 0}));
                 // Half a unit past the edge hits nothing, which is reported as (-1, -1) and not
                 // as a cell.
                 EXPECT_EQ(logic->FindIntersectBlock({at.x + 40.5f, at.y, 0}), (engine::Vector2{-1, -1}));
             }},
            {"TilePos", "F (80, 80), P = M = S = B = 0, 6 rows",
             [] {
                 const CellLayout layout{{0, 0}, {0, 0}, {80, 80}, {0, 0}, {0, 0}, {4, 6}};
                 EXPECT_EQ(layout.Position(0, 0), (engine::Vector2{-40, 280}));
                 // One column on is 80 to the right, and as an odd column it is raised by half a
                 // cell: 280 + 40 = 320.
                 EXPECT_EQ(layout.Position(1, 0), (engine::Vector2{40, 320}));
                 // Columns outside the 4 of the layout give the origin; the position is not
                 // continued past the edge.
                 EXPECT_EQ(layout.Position(-1, 0), (engine::Vector2{0, 0}));
                 EXPECT_EQ(layout.Position(4, 0), (engine::Vector2{0, 0}));
             }},
            {"damage", "AttackPow 100, MagnificationPow 150",
             [] {
                 // Three blocks give the base, 100 * 150 % = 150. The fourth adds a tenth of it,
                 // 165. From 10 blocks on the results fit a factor of 1 + n / 10: 10 blocks give
                 // 150 * 2 = 300 and 30 give 150 * 4 = 600.
                 const std::pair<int, float> cases[] = {{3, 150}, {4, 165}, {10, 300}, {11, 315},
                                                        {12, 330}, {20, 450}, {30, 600}};
                 for (const auto& [n, damage] : cases) EXPECT_EQ(ChainDamage(100, 150, n), damage) << n;
             }},
            {"rounding", "half to even in single precision",
             [] {
                 // Four blocks multiply by 1.1: 15 gives 16.5 and 25 gives 27.5. Both halves go to
                 // the even neighbour, one down to 16 and the other up to 28, so plain rounding up
                 // would fail the first case.
                 EXPECT_EQ(ChainDamage(15, 100, 4), 16);  // 16.5
                 EXPECT_EQ(ChainDamage(25, 100, 4), 28);  // 27.5
                 // 37 * 1.2 * 1.4 = 62.16, where 1.4 comes from the 4 blocks beyond the first
                 // three.
                 EXPECT_EQ(ChainDamage(37, 120, 7), 62);  // 62.16
             }},
            {"recovery", "RecoveryPoint 2.5 with 5 blocks; with 3",
             [this] {
                 Player player;
                 player.SetRecoveryPoint(2.5f);
                 StageTileUi ui({4, 4});
                 // Five blocks add only 0.002 to the player's 2.5, and three add nothing.
                 EXPECT_FLOAT_EQ(player.Recovery()->Recovery(Blocks(ui, 1, 5))->Recovery(), 2.502f);
                 EXPECT_FLOAT_EQ(player.Recovery()->Recovery(Blocks(ui, 1, 3))->Recovery(), 2.5f);
             }},
            {"label", "an attack (level 0); a recovery (level 5); the amount 2.502",
             [this] {
                 auto& panel = engine::GameObject::Create("Panel");
                 auto make = [&](float amount, float level) {
                     auto& object = engine::GameObject::Create("Label");
                     auto* label = object.AddComponent<DamageLabel>();
                     // The image and the text are set before go, which colours the one and writes
                     // the other.
                     label->_image = object.AddComponent<ui::Image>();
                     label->_txtDamage = object.AddComponent<ui::RichText>();
                     label->go(amount, panel, {-7.4f, 234.7f}, level);
                     return label;
                 };
                 DamageLabel* attack = make(150, 0);
                 // The level sets size and colour: level 0 gives half size and full green, level 5
                 // gives full size and half the green.
                 EXPECT_EQ(attack->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
                 EXPECT_EQ(attack->_image->color(), (engine::Color{0.95f, 1, 0, 1}));
                 EXPECT_EQ(attack->transform().localPosition(), (engine::Vector3{-7.4f, 234.7f, 1}));
                 DamageLabel* recovery = make(2.502f, 5);
                 EXPECT_EQ(recovery->transform().localScale(), (engine::Vector3{1, 1, 1}));
                 EXPECT_EQ(recovery->_image->color(), (engine::Color{0.95f, 0.5f, 0, 1}));
                 // The amount is shown as a whole number, so 2.502 reads "3".
                 EXPECT_EQ(recovery->_txtDamage->text(), "3");
                 // The handle turns false once the label is destroyed, so the end can be checked
                 // without touching the raw pointer.
                 engine::Handle<DamageLabel> gone(recovery);
                 RunFor(0.5);
                 // In the first half second the label rises by 40, from 234.7 to 274.7.
                 EXPECT_NEAR(recovery->transform().localPosition().y, 274.7f, 0.01f);
                 RunFor(0.9);  // 1.3 s: the fade out has begun
                 RunFor(0.5);
                 EXPECT_FALSE(gone);  // 1.8 s: gone
             }},
            {"shake", "FShakingScreen 3",
             [this] {
                 LinkMatch& battle = Battle();
                 battle.FShakingScreen = 3;
                 int frames = 0;
                 // Calls the update directly, so the count is of calls and not of engine frames.
                 // Reaching 31 fits a loss of about 0.1 per call: 30 calls use up the 3, and one
                 // more takes it below zero.
                 while (battle.FShakingScreen >= 0 && frames < 100) {
                     battle.UpdateShakingScreen();
                     ++frames;
                 }
                 EXPECT_EQ(frames, 31);
                 // The panel has to end exactly where it began, or each shake would leave the
                 // board a little out of place.
                 EXPECT_EQ(battle.UiView.Panel->transform().localPosition(), (engine::Vector3{0, 0, 0}));
             }},
            {"turn", "Turn at 0, one more chain",
             [this] {
                 LinkMatch& battle = Battle();
                 auto& object = engine::GameObject::Create("Enemy");
                 auto* enemy = object.AddComponent<Enemy>();
                 enemy->Initialize();
                 battle.CurrentEnemy.SetValue(engine::Handle<Enemy>(enemy));
                 battle.EnemyObservableSetUp(*enemy);
                 std::vector<float> attacks;
                 // Both subscriptions are made before Turn is set to 0, so that they hear this
                 // change as well as the one from DecreaseTurn.
                 auto heard = battle.PuzzleEvent->EnemyAttackEvent.ReceiveAsObservable().Subscribe(
                     [&](const auto& message) { attacks.push_back(message->Argument()->Damage()); });
                 std::vector<std::int32_t> turns;
                 auto seen = enemy->Turn.AsObservable().Subscribe([&](const std::int32_t& t) { turns.push_back(t); });
                 enemy->Turn.SetValue(0);
                 battle.DecreaseTurn();
                 // The 3 is the value that Turn already holds on subscription, and the first 0 is
                 // the one set here. DecreaseTurn then takes it to -1, and it comes back to 0.
                 EXPECT_EQ(turns, (std::vector<std::int32_t>{3, 0, -1, 0}));
                 EXPECT_EQ(attacks, (std::vector<float>{10, 10}));
             }},
            {"trail", "from t = 0",
             [this] {
                 // Templates are registered by path first, since the load further down looks them
                 // up by the same path.
                 RegisterTemplate("Worked/Particle", [](engine::GameObject& root) {
                     root.AddComponent<ui::SpriteWidget>();
                     root.AddComponent<Particle>();
                 });
                 auto& panel = engine::GameObject::Create("Panel");
                 StageTileUi ui({4, 4});
                 Block& block = ui.Make(1, {0, 0});
                 auto* trail = engine::GameObject::Create("Trail").AddComponent<PlayerAttackParticle>();
                 trail->_imgTemplate = engine::Resources::Current().Load("Worked/Particle");
                 trail->generate(panel, block, {0, 0}, {0, 300});
                 int finishedOn = 0;
                 // Declared outside the loop because Finish reads it to note the frame in which it
                 // is called.
                 int frame = 0;
                 trail->Finish = [&](engine::Vector2) { finishedOn = frame; };
                 const auto particles = [&] {
                     int count = 0;
                     // A destroyed particle can still be found while its removal is pending, so
                     // those are not counted.
                     for (auto* p : engine::FindObjectsOfType<Particle>()) count += p->gameObject().isDestroyPending() ? 0 : 1;
                     return count;
                 };
                 int most = 0;
                 for (frame = 1; frame <= 22; ++frame) {
                     RunFrames(1);
                     // Keeps the highest count over all the frames, because particles also vanish
                     // while the trail runs.
                     most = std::max(most, particles());
                 }
                 EXPECT_EQ(finishedOn, 22);
                 EXPECT_EQ(most, 21);
             }},
            {"new blocks", "n templates, time mode",
             [this] {
                 LinkMatch& battle = Battle();
                 // The templates may be null because only their number matters for the draw.
                 battle.UiView.BlocksTemplate.assign(6, nullptr);
                 std::vector<int> drawn(6, 0);
                 for (int i = 0; i < 4000; ++i) ++drawn.at(static_cast<std::size_t>(battle.NextBlockNumber()));
                 // With 6 templates only the first 4 are drawn. An even share of 4000 draws is
                 // 1000 each, and the limit of 800 is far enough below that for chance not to fail
                 // the test.
                 for (int t = 0; t < 4; ++t) EXPECT_GT(drawn[t], 800) << t;
                 EXPECT_EQ(drawn[4] + drawn[5], 0);
                 battle.UiView.BlocksTemplate.assign(2, nullptr);
                 EXPECT_EQ(battle.NextBlockNumber(), 0);  // too few templates: the first
             }},
            {"enemy levels", "work level 5; no level row",
             [this] {
                 // The template's own 250 points stand out, so the check below can tell that they
                 // were kept.
                 RegisterTemplate("Worked/Enemy", [](engine::GameObject& root) { root.AddComponent<Enemy>()->_maxHp = 250; });
                 RegisterTemplate("Worked/Raid", [](engine::GameObject& root) { root.AddComponent<Enemy>(); });
                 LinkMatch& battle = Battle();
                 // The raid enemy comes first in the list but is flagged, so the plain one behind
                 // it must be chosen every time.
                 battle._enemyList = std::make_shared<const Scriptable::EnemyList>(std::vector<Scriptable::EnemyData>{
                     {engine::Resources::Current().Load("Worked/Raid"), true},
                     {engine::Resources::Current().Load("Worked/Enemy"), false}});
                 // The level goes up by one with each enemy made, so starting at 4 makes the first
                 // one level 5, followed by 6 and 7.
                 battle._firstEnemyLevel = 5 - 1;
                 ClearLog();
                 for (const int level : {5, 6, 7}) {
                     engine::GameObject* made = battle.NextEnemyInstantiate();
                     ASSERT_NE(made, nullptr);
                     EXPECT_EQ(made->GetComponent<Enemy>()->Level(), level);
                     EXPECT_EQ(made->GetComponent<Enemy>()->MaxHp(), 250);  // no row: the template's own
                 }
                 EXPECT_TRUE(LogContains("no enemy level row for level 5"));
                 battle._enemyList = std::make_shared<const Scriptable::EnemyList>(std::vector<Scriptable::EnemyData>{
                     {engine::Resources::Current().Load("Worked/Raid"), true}});
                 EXPECT_EQ(battle.NextEnemyInstantiate(), nullptr);  // raids only: no enemy
             }},
            {"time", "remaining 5.4; 59.6; 4.5",
             [] {
                 // The text is rounded to a whole number and padded to two digits. A half goes up
                 // here, 4.5 to 5, unlike the damage rule above, which would give 4.
                 EXPECT_EQ(WholeNumberText(5.4f, 2), "05");
                 EXPECT_EQ(WholeNumberText(59.6f, 2), "60");
                 EXPECT_EQ(WholeNumberText(4.5f, 2), "05");
             }},
            {"actors", "an empty list; SetIndex(-1); RemoveHead on the last; MaxHp 0",
             [] {
                 ActorList<Player> none({});
                 // An empty list still has an Actor to ask; its value is null.
                 EXPECT_EQ(none.Actor().Value(), nullptr);
                 EXPECT_FALSE(none.HasActor());
                 auto first = std::make_shared<Player>();
                 auto second = std::make_shared<Player>();
                 ActorList<Player> two({first, second});
                 // Indexes outside the list, -1 and 2 for two players, are ignored and the first
                 // player stays current.
                 two.SetIndex(-1);
                 two.SetIndex(2);
                 EXPECT_EQ(two.Actor().Value(), first);
                 two.RemoveHead();
                 EXPECT_EQ(two.Actor().Value(), second);
                 EXPECT_TRUE(two.HasActor());
                 two.RemoveHead();
                 // After the last removal Actor still holds the player who was current. Whether
                 // anyone is left must therefore be asked of HasActor, not judged from a null
                 // value.
                 EXPECT_EQ(two.Actor().Value(), second);
                 EXPECT_FALSE(two.HasActor());
                 Player zero;
                 zero.Hp().SetValue(50);
                 // With a maximum of 0 the fraction is 0 even at 50 points, so no division by zero
                 // reaches a health bar.
                 EXPECT_EQ(zero.HpFraction(), 0.0f);
             }},
        };
    }
};

TEST_F(WorkedRulesTest, EachRuleGivesItsWorkedResult) {
    for (const Row& row : Rows()) {
        // Names the rule and its case in each failure, since all rows report from the same test.
        SCOPED_TRACE(std::string(row.Rule) + ": " + row.Case);
        row.Check();
    }
}

}  // namespace
}  // namespace Puzzle::Scripts
