/*
 * Drives the shop hub and the placeholder shops in a running engine, pressing their real buttons
 * and reading back labels, the active scene, the open dialog and the log. Each test moves to a
 * scene, runs a frame so its widgets can be found by name, invokes a click handler and then pumps
 * frames until the effect shows. The scene and log checks compare against counts read before the
 * press, so the baseline has to be taken first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/shop/Shop.h"
#include "framework/presentation/dialog/screens/IYesNo.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "game/shop/shops/ShopScene.h"
#include "game/shop/shops/ShopStaffScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Shop {
namespace {

namespace Sh = Selvora::Scripts::Shop;
using Dravo::URP::DIalog::IYesNo;

std::string Text(engine::Transform& on, const char* path) {
    auto* child = on.Find(path);
    auto* label = child ? child->GetComponent<ui::RichText>() : nullptr;
    return label ? label->text() : std::string("<none>");
}
// Picks the dialog by its object name among all screen presenters. One already marked for
// destruction is passed over, otherwise a question that has just been answered would still count
// as open.
IYesNo* OpenQuestion() {
    for (auto* object : engine::FindObjectsOfType<Dravo::URP::Screen::ScreenPresenterBase>())
        if (object->gameObject().name() == "YesNoScreen" && !object->gameObject().isDestroyPending())
            return dynamic_cast<IYesNo*>(object);
    return nullptr;
}

class ShopHubTest : public Shell::StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override { Content::Shop::Register(engine); }
    void SetUp() override {
        StandinShellFixture::SetUp();
        // The {0} in "Buy {0}?" takes the name of the thing being bought, which is how the
        // placeholder test comes to expect "Buy スタッフ名?".
        AddTexts({{"ShopCredit", "Dia"},
                  {"ShopItem", "Items"},
                  {"ShopStaff", "Staff"},
                  {"ShopPresent", "Presents"},
                  {"Buy", "Buy"},
                  {"PurchaseConfirmation", "Purchase"},
                  {"BuyItem", "Buy {0}?"},
                  {"No", "No"}});
    }
    bool Active(S scene) { return SceneInfo::IsEqualScene(scene, GetEngine().Scenes().GetActiveScene()); }
    // Counts exact matches only, each comparison adding 0 or 1. The log keeps growing over the
    // cases of a test, so callers compare a count before with a count after.
    int Logged(const std::string& text) const {
        int count = 0;
        for (const auto& line : LogLines()) count += line.Text == text;
        return count;
    }
};

// Each door of the hub shows its caption and leads to its own shop.
TEST_F(ShopHubTest, EachDoorOfTheHubLeadsToItsShop) {
    struct Case {
        const char* button;
        const char* caption;
        S scene;
    };
    for (const Case& c : {Case{"CreditButton", "Dia", S::Selvora_Scenes_ShopCredit},
                          Case{"ItemButton", "Items", S::Selvora_Scenes_ShopItem},
                          Case{"StaffButton", "Staff", S::Selvora_Scenes_ShopStaff},
                          Case{"PresentButton", "Presents", S::Selvora_Scenes_ShopPresent}}) {
        SCOPED_TRACE(c.button);
        // The previous pass ended in another shop, so the hub is entered anew and looked up again
        // each time.
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Shop));
        RunFrames(1);
        auto* hub = engine::FindObjectOfType<Sh::ShopList>();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(Text(hub->transform(), (std::string(c.button) + "/Text").c_str()), c.caption);
        const int before = arrivals_;
        hub->transform().Find(c.button)->GetComponent<ui::Button>()->onClick().Invoke();
        // Gives the move up to 300 frames and stops at the first new arrival. If none comes the
        // loop simply runs out and the scene check below fails.
        for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
        EXPECT_TRUE(Active(c.scene));
    }
}

// The costume shop has no move of the hub's own; its door is a scene-move button of the content.
TEST_F(ShopHubTest, TheCostumeDoorOfTheHubLeadsToTheCostumeShop) {
    ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Shop));
    RunFrames(1);
    auto* hub = engine::FindObjectOfType<Sh::ShopList>();
    ASSERT_NE(hub, nullptr);
    auto* door = hub->transform().Find("DressButton");
    ASSERT_NE(door, nullptr);
    const int before = arrivals_;
    door->GetComponent<ui::Button>()->onClick().Invoke();
    for (int i = 0; i < 300 && arrivals_ == before; ++i) RunFrames(1);
    EXPECT_TRUE(Active(S::Selvora_Scenes_ShopDress));
}

// The placeholder shops show fixed rows; a buy asks, and whatever the answer nothing is posted.
TEST_F(ShopHubTest, PlaceholderRowsAskButBuyNothing) {
    struct Case {
        S scene;
        const char* name;
        const char* question;
        bool yes;
    };
    for (const Case& c : {Case{S::Selvora_Scenes_ShopStaff, "Staff Name", "Buy スタッフ名?", true},
                          Case{S::Selvora_Scenes_ShopPresent, "Item Name", "Buy アイテム名?", false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MoveTo(c.scene));
        RunFrames(1);
        std::vector<Sh::ShopPlaceholderRow*> rows;
        // Rows on their way to destruction are left out, so those of the scene just left cannot
        // add to the three expected here.
        for (auto* row : engine::FindObjectsOfType<Sh::ShopPlaceholderRow>())
            if (!row->gameObject().isDestroyPending()) rows.push_back(row);
        // Fatal on purpose: front() below needs at least one row.
        ASSERT_EQ(rows.size(), 3u);
        auto& row = *rows.front();
        EXPECT_EQ(Text(row.transform(), "Name"), c.name);
        EXPECT_EQ(Text(row.transform(), "Price"), "<sprite=0>999");
        EXPECT_EQ(Text(row.transform(), "BuyButton/Text"), "Buy");
        const int clicks = Logged("click button."), closes = Logged("close.");
        row.BuyButton()->onClick().Invoke();
        Until([] { return OpenQuestion() != nullptr; });
        // The dialog is looked up afresh after these frames, not kept from the wait.
        RunFrames(30);
        auto* question = OpenQuestion();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->Title()->text(), "Purchase");
        EXPECT_EQ(question->Body()->text(), c.question);
        (c.yes ? question->OkButton() : question->NoButton())->onClick().Invoke();
        Until([] { return OpenQuestion() == nullptr; });
        RunFrames(30);
        // Yes logs one "click button." and no logs none, while both log one "close.": from 0 and
        // 0, yes ends at 1 and 1, no at 0 and 1.
        EXPECT_EQ(Logged("click button."), clicks + (c.yes ? 1 : 0));
        EXPECT_EQ(Logged("close."), closes + 1);
        EXPECT_EQ(CallsInFlight(), 0u);
    }
}

}  // namespace
}  // namespace Content::Shop
