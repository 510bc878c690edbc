/*
 * Checks where PlaceInGrid puts a child for a given index. Each test sets up a parent area, with
 * or without a GridLayoutGroup, places a child by a direct call and reads its anchored position.
 * No frame is run, so the result comes from the call itself. Positions are those of the child's
 * centre, measured from the parent's centre with y upwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "tests/support/EngineHarness.h"

namespace ui {
namespace {

class GridLayoutGroupTest : public qx::testing::EngineTest {};

// Children of a 1000 x 600 area in 300 x 100 cells 20 apart: three to a line (3 x 320 - 20 = 940),
// centred, from the top.
TEST_F(GridLayoutGroupTest, EachChildTakesItsCellLeftToRightFromTheTop) {
    auto& parent = engine::GameObject::Create("Parent");
    parent.AddComponent<RectTransform>()->SetSizeDelta({1000, 600});
    auto* grid = parent.AddComponent<GridLayoutGroup>();
    grid->SetCellSize({300, 100});
    grid->SetSpacing({20, 20});
    // The line of 940 leaves 30 on either side, so the first centre is at 30 + 150 - 500 = -320
    // and the next ones are 320 further on. The first row is at 300 - 50 = 250, the second 100 +
    // 20 lower at 130. The last row has two children and still starts at the left column; it is
    // not centred anew.
    const std::vector<engine::Vector2> expected{{-320, 250}, {0, 250}, {320, 250}, {-320, 130}, {0, 130}};
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(expected.size()); ++i) {
        auto& child = engine::GameObject::Create("Child", &parent.transform());
        auto* rect = child.AddComponent<RectTransform>();
        PlaceInGrid(parent.transform(), child, i);
        EXPECT_EQ(rect->anchoredPosition().x, expected[static_cast<std::size_t>(i)].x) << i;
        EXPECT_EQ(rect->anchoredPosition().y, expected[static_cast<std::size_t>(i)].y) << i;
    }
}

TEST_F(GridLayoutGroupTest, WithoutAGridOrANarrowAreaTheChildStaysOrTakesOneColumn) {
    auto& plain = engine::GameObject::Create("Plain");
    plain.AddComponent<RectTransform>()->SetSizeDelta({1000, 600});
    auto& stays = engine::GameObject::Create("Stays", &plain.transform());
    stays.AddComponent<RectTransform>()->SetAnchoredPosition({7, 9});
    // The parent has no grid, so the call changes nothing, whatever the index.
    PlaceInGrid(plain.transform(), stays, 3);
    EXPECT_EQ(stays.GetComponent<RectTransform>()->anchoredPosition().x, 7);
    EXPECT_EQ(stays.GetComponent<RectTransform>()->anchoredPosition().y, 9);

    // Narrower than one cell: still one to a line, one under the other.
    auto& narrow = engine::GameObject::Create("Narrow");
    narrow.AddComponent<RectTransform>()->SetSizeDelta({100, 600});
    narrow.AddComponent<GridLayoutGroup>()->SetCellSize({300, 100});
    auto& second = engine::GameObject::Create("Second", &narrow.transform());
    second.AddComponent<RectTransform>();
    PlaceInGrid(narrow.transform(), second, 1);
    // A cell of 300 in an area of 100 is still centred and sticks out by 100 on both sides.
    EXPECT_EQ(second.GetComponent<RectTransform>()->anchoredPosition().x, 0);
    // Index 1 is the second row: the first would be at 300 - 50 = 250, and with no spacing set the
    // next is one cell height lower.
    EXPECT_EQ(second.GetComponent<RectTransform>()->anchoredPosition().y, 150);
}

}  // namespace
}  // namespace ui
