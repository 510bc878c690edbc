/*
 * Runs the item shop scene on a small master list and checks its sale tab, its owned tab and the
 * purchase confirmation. SetUp installs the master before entering the scene, so the rows are
 * built from it, and keeps the scene in scene_ for finding the tabs. The tests then flip toggles
 * or press buttons, run a frame or two and compare the rows and panels that are still alive with
 * the master or with the client's held data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/shop/Shop.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/users/UserItemData.h"
#include "game/kit/items/ItemRows.h"
#include "game/kit/purchase/ItemBuyConfPanel.h"
#include "game/shop/shops/ShopItemListRow.h"
#include "game/shop/shops/ShopItemScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Shop {
namespace {

namespace Sh = Selvora::Scripts::Shop;
using Selvora::Scripts::Utility::NuvelaData;

// Collects the objects that are not marked for destruction, keeping the order of the search.
// Switching tabs and closing panels take objects away, and those still waiting to go must not be
// counted.
template <class T>
std::vector<T*> Live() {
    std::vector<T*> found;
    for (auto* t : engine::FindObjectsOfType<T>())
        if (!t->gameObject().isDestroyPending()) found.push_back(t);
    return found;
}
std::string Text(engine::Component& on, const char* name) {
    auto* child = on.transform().Find(name);
    auto* label = child ? child->GetComponent<ui::RichText>() : nullptr;
    return label ? label->text() : std::string("<none>");
}
// Reads the child's own active flag, not that of its parents. A child that does not exist counts
// as not shown.
bool Shown(engine::Component& on, const char* name) {
    auto* child = on.transform().Find(name);
    return child != nullptr && child->gameObject().activeSelf();
}

// The item shop's sample scene with a master of its own: items 1 and 4 are on sale; 2 is free and 3
// is not flagged for the shop, so neither is.
class ShopItemTest : public Shell::StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override { Content::Shop::Register(engine); }
    void SetUp() override {
        StandinShellFixture::SetUp();
        SetMaster({{"Items",
                    {R"({"ID":1,"Name":"Ticket","ImageID":"item_001","Value":3,"Dia":300,"ShopFlg":1,"Description":"Three"})",
                     R"({"ID":2,"Name":"Free","ImageID":"item_002","Value":1,"Dia":0,"ShopFlg":1})",
                     R"({"ID":3,"Name":"Hidden","ImageID":"item_003","Value":1,"Dia":100,"ShopFlg":0})",
                     R"({"ID":4,"Name":"Bundle","ImageID":"item_004","Value":10,"Dia":1200,"ShopFlg":1})"}}});
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_ShopItem));
        RunFrames(1);
        scene_ = engine::FindObjectOfType<Sh::ShopItemScene>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use scene_
        // without checking it.
        ASSERT_NE(scene_, nullptr);
    }
    // Dereferences both lookups unchecked, so the name must be that of an existing tab with a
    // Toggle.
    ui::Toggle& Tab(const char* name) { return *scene_->transform().Find(name)->GetComponent<ui::Toggle>(); }
    std::vector<std::string> SaleNames() {
        std::vector<std::string> names;
        for (auto* row : Live<Sh::ShopItemListRow>()) names.push_back(Text(*row, "Name"));
        return names;
    }

    Sh::ShopItemScene* scene_ = nullptr;
};

TEST_F(ShopItemTest, OpensOnTheSaleTabWithOnlyTheItemsOnSaleForDia) {
    EXPECT_TRUE(Shown(Tab("ShopTab"), "Selected"));
    EXPECT_FALSE(Shown(Tab("UserItemTab"), "Selected"));
    // Comparing the whole vector fails on a missing row, an extra one or a changed order. The
    // order expected is that of the master.
    EXPECT_EQ(SaleNames(), (std::vector<std::string>{"Ticket", "Bundle"}));
    EXPECT_TRUE(Live<Selvora::Scripts::Ui::UserItemListRow>().empty());
    auto rows = Live<Sh::ShopItemListRow>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(*rows[1], "Price"), "1,200");
    EXPECT_EQ(Text(*rows[0], "Detail"), "Three");
}

TEST_F(ShopItemTest, TheOwnedTabListsEveryHeldItemAndTheSaleTabComesBackWhole) {
    const auto held = NuvelaData::UserDataManager().UserItemData();
    ASSERT_TRUE(held && held->UserItems());
    const std::size_t count = held->UserItems()->size();
    // More than one held item is needed for the order comparison below to mean anything.
    ASSERT_GT(count, 1u);

    // Only the tab being opened is set; the other one's mark and rows are expected to go without
    // being touched.
    Tab("UserItemTab").SetIsOn(true);
    RunFrames(1);
    EXPECT_TRUE(Shown(Tab("UserItemTab"), "Selected"));
    EXPECT_FALSE(Shown(Tab("ShopTab"), "Selected"));
    EXPECT_TRUE(Live<Sh::ShopItemListRow>().empty());
    const auto owned = Live<Selvora::Scripts::Ui::UserItemListRow>();
    // Fatal, because the loop below indexes owned up to count.
    ASSERT_EQ(owned.size(), count);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_EQ(owned[i]->UserItemProperty.Value()->ItemID(), (*held->UserItems())[i].ItemID()) << i;

    Tab("ShopTab").SetIsOn(true);
    RunFrames(1);
    EXPECT_TRUE(Live<Selvora::Scripts::Ui::UserItemListRow>().empty());
    EXPECT_EQ(SaleNames(), (std::vector<std::string>{"Ticket", "Bundle"}));
}

// The buy button opens the confirmation of its own row's item; with the price held exactly the
// balance after is 0 and enter is offered, with one dia less the shortage button instead.
TEST_F(ShopItemTest, TheBuyButtonOffersEnterExactlyWhenTheDiaCoverTheItem) {
    struct Case {
        int dia;
        const char* after;
        bool enter;
    };
    // Item 4 costs 1200: holding 1200 leaves 1200 - 1200 = 0 and offers enter, holding 1199 leaves
    // -1, which is shown in red.
    for (const Case& c : {Case{1200, "0", true}, Case{1199, "<color=red>-1</color>", false}}) {
        SCOPED_TRACE(c.dia);
        // Set before the press, so the panel opens with this balance.
        User().DiaProperty().SetValue(c.dia);
        auto rows = Live<Sh::ShopItemListRow>();
        ASSERT_EQ(rows.size(), 2u);
        // Row 1 is "Bundle", the second item on sale, whose master ID is 4.
        rows[1]->BuyButton()->onClick().Invoke();
        RunFrames(2);
        auto panels = Live<Sh::ItemBuyConfPanel>();
        ASSERT_EQ(panels.size(), 1u);
        auto& panel = *panels.front();
        EXPECT_EQ(panel.ValueProperty.Value()->ID(), 4);
        EXPECT_EQ(Text(panel, "Price"), "1,200");
        EXPECT_EQ(Text(panel, "DiaAfter"), c.after);
        // Checked as a pair, so a panel showing both buttons or neither fails.
        EXPECT_EQ(Shown(panel, "EnterButton"), c.enter);
        EXPECT_EQ(Shown(panel, "EmptyButton"), !c.enter);
        // The panel is closed at the end of each pass, since the next one expects to find exactly
        // one.
        panel.transform().Find("CloseButton")->GetComponent<ui::Button>()->onClick().Invoke();
        RunFrames(2);
        EXPECT_TRUE(Live<Sh::ItemBuyConfPanel>().empty());
    }
}

}  // namespace
}  // namespace Content::Shop
