#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "content/shop/Shop.h"
#include "content/shop/ShopCredit.h"
#include "game/shop/shops/ShopCreditHistoriesPanel.h"
#include "game/shop/shops/ShopCreditHistoriesRow.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Shop {
namespace {

namespace Sh = Selvora::Scripts::Shop;

constexpr const char* HistoryPath = "api/users/dia_history";

std::string Text(engine::Transform& on, const char* name) {
    auto* child = on.Find(name);
    auto* label = child ? child->GetComponent<ui::RichText>() : nullptr;
    return label ? label->text() : std::string("<none>");
}
// A missing child gives false, the same as an inactive one.
bool Shown(engine::Transform& on, const char* name) {
    auto* child = on.Find(name);
    return child != nullptr && child->gameObject().activeSelf();
}

// The sample player's history holds 25 changes, three pages of the stand-in's ten: the newest a
// purchase of 300 paid dia spent, the others gifts of free dia.
class ShopCreditHistoriesTest : public Shell::StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override { Content::Shop::Register(engine); }
    void SetUp() override {
        StandinShellFixture::SetUp();
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        Server().WithWorld([](qx::standin::World& world) {
            auto& history = world.Find(SampleId)->diaHistory;
            history.clear();
            // Seeded before the panel exists, so its first request already finds these entries.
            // Entry 0 is the purchase; entry i is a gift of 1500 + i, so entry 1 carries 1501 free
            // dia.
            for (int i = 0; i < 25; ++i)
                history.push_back(boost::json::object{
                    {"toll", i == 0 ? -300 : 0},
                    {"free", i == 0 ? 0 : 1500 + i},
                    {"dia_history_type_id", i == 0 ? 2 : 1},
                    {"dia_history_type", boost::json::object{{"name_disp", i == 0 ? "Gacha" : "Gift " + std::to_string(i)}}},
                    {"created_at", "2026-12-28 09:30:05"},
                    {"target_id", 1},
                    {"transaction_id", nullptr}});
        });
        auto& owner = engine::GameObject::Create("Owner");
        auto& made = engine::Instantiate(*GetEngine().Resources().Load(ShopCredit::ShopCreditHistoriesPanelPath),
                                         &owner.transform());
        panel_ = made.GetComponentInChildren<Sh::ShopCreditHistoriesPanel>(true);
        ASSERT_NE(panel_, nullptr);
        // With these settings the paging test expects CloseButton shown and EnterButton hidden.
        panel_->IsEnableEnter.SetValue(false);
        panel_->IsEnableEmpty.SetValue(false);
        // The request for page 1 is number 1 in the path's log; the tests count on from it.
        UntilAnswered(HistoryPath, 1);
    }
    // Rows of the page before can still hang under Contents while their destruction is pending.
    // Without the skip, page 3 could count ten old rows on top of its own five.
    std::vector<Sh::ShopCreditHistoriesRow*> Rows() {
        std::vector<Sh::ShopCreditHistoriesRow*> rows;
        auto* contents = panel_->transform().Find("Contents");
        for (int i = 0; i < contents->childCount(); ++i)
            if (!contents->GetChild(i).gameObject().isDestroyPending())
                rows.push_back(contents->GetChild(i).GetComponent<Sh::ShopCreditHistoriesRow>());
        return rows;
    }
    // Invokes the event itself, whether or not the button is shown. The name must exist, as the
    // pointers are not checked.
    void Click(const char* button) {
        panel_->transform().Find(button)->GetComponent<ui::Button>()->onClick().Invoke();
    }

    Sh::ShopCreditHistoriesPanel* panel_ = nullptr;
};

TEST_F(ShopCreditHistoriesTest, PagesShowTheirButtonsAndLabelAndTheRowsOfTheirPage) {
    EXPECT_TRUE(Shown(panel_->transform(), "CloseButton"));
    EXPECT_FALSE(Shown(panel_->transform(), "EnterButton"));
    struct Page {
        const char* label;
        bool prev, next;
        std::size_t rows;
        const char* firstComment;
    };
    // 25 entries at ten a page make 10, 10 and 5 rows. Page p, counted from 0, starts at entry 10
    // * p: Gacha, Gift 10, Gift 20.
    const Page pages[] = {{"1/3", false, true, 10, "Gacha"}, {"2/3", true, true, 10, "Gift 10"}, {"3/3", true, false, 5, "Gift 20"}};
    for (std::size_t p = 0; p < 3; ++p) {
        SCOPED_TRACE(pages[p].label);
        // SetUp has already loaded the first page, so only later passes press NextButton.
        if (p > 0) {
            Click("NextButton");
            UntilAnswered(HistoryPath, p + 1);
        }
        EXPECT_EQ(Text(panel_->transform(), "Page"), pages[p].label);
        EXPECT_EQ(Shown(panel_->transform(), "PrevButton"), pages[p].prev);
        EXPECT_EQ(Shown(panel_->transform(), "NextButton"), pages[p].next);
        const auto rows = Rows();
        // Asserted rather than expected, because the lines below index rows 0 to 2.
        ASSERT_EQ(rows.size(), pages[p].rows);
        // The server's date with dashes is shown with slashes, and the name of the history type
        // follows on a second line.
        EXPECT_EQ(Text(rows[0]->transform(), "Detail"), std::string("2026/12/28 09:30:05\n") + pages[p].firstComment);
        // Alternate greys, the first light.
        EXPECT_FLOAT_EQ(rows[0]->GetComponent<ui::Image>()->color().r, 0.9f);
        EXPECT_FLOAT_EQ(rows[1]->GetComponent<ui::Image>()->color().r, 0.8f);
        EXPECT_FLOAT_EQ(rows[2]->GetComponent<ui::Image>()->color().r, 0.9f);
    }
    Click("PrevButton");
    // Going back is the fourth request: page 2 is asked for again although it was loaded before.
    UntilAnswered(HistoryPath, 4);
    EXPECT_EQ(Text(panel_->transform(), "Page"), "2/3");
}

TEST_F(ShopCreditHistoriesTest, AmountsAreSignedWithThousandsAndRedWhenNegative) {
    const auto rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    // Only the negative amount gets the colour tag; a zero stays plain.
    EXPECT_EQ(Text(rows[0]->transform(), "CreditValues"), "有償 <color=red>-300</color>\n無償 0");
    EXPECT_EQ(Text(rows[1]->transform(), "CreditValues"), "有償 0\n無償 1,501");
    EXPECT_EQ(Text(rows[0]->transform(), "Name"), "");
}

// A page that does not come keeps the rows of the last one and the page asked for.
TEST_F(ShopCreditHistoriesTest, AFailedPageKeepsTheRowsShown) {
    // Five failures are queued though Next is pressed once, so repeats of the request up to that
    // number would fail too.
    Server().Script(HistoryPath, std::vector<qx::standin::Fault>(5, qx::standin::Fault::Kind::Http500));
    Click("NextButton");
    UntilAnswered(HistoryPath, 2);
    RunFrames(30);
    // The page number moves on when the page is asked for, the label only when it arrives: 2
    // against "1/3".
    EXPECT_EQ(panel_->Page(), 2);
    EXPECT_EQ(Text(panel_->transform(), "Page"), "1/3");
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(Text(rows[0]->transform(), "CreditValues"), "有償 <color=red>-300</color>\n無償 0");
}

}  // namespace
}  // namespace Content::Shop
