/*
 * Shows master costumes in ShopDressListRow and checks the texts, marks and button states that
 * result. Rows come from two templates, one with the price, currency and owned parts and one
 * without them. SetUp registers both, fills the master with three costumes and clears what the
 * user owns; Row then instantiates a template and shows a costume through the row's face.
 * Ownership and master data live outside the row, so a test sets them before it makes one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/users/UserProssessionAvatarData.h"
#include "game/kit/faces/IShopDressListRow.h"
#include "game/shop/shops/ShopDressListRow.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "tests/game/kit/ShellTest.h"

namespace Selvora::Scripts::Ui {
namespace {

namespace Db = VxModule::Database;

constexpr const char* ShopRowPath = "Tests/ShopDressListRow";
constexpr const char* DressRowPath = "Tests/DressListRow";

// Costume 3 has no thumbnail and costume 2 a name the loader refuses: neither may cost the row
// its texts. The shop's row has every part; the dress-up screen's has no owned mark and no price.
void BuildRow(engine::GameObject& root, bool shop) {
    // Names each part as a direct child of the root. Shown, Text and Button find parts by these
    // same names, so a rename has to be made in both places.
    auto part = [&root](const char* name) -> engine::GameObject& {
        return engine::GameObject::Create(name, &root.transform());
    };
    ShopDressListRow::Widgets w;
    w.BtnContents = part("Contents").AddComponent<ui::Button>();
    w.BtnDetail = part("Detail").AddComponent<ui::Button>();
    w.ImgIcon = part("Icon").AddComponent<ui::RawImage>();
    w.TxtContents = part("Text").AddComponent<ui::RichText>();
    w.ImgSelected = &part("Selected");
    // These four fields stay unset for the dress-up row. The row decides by the missing owned mark
    // whether owning a costume switches its main button off.
    if (shop) {
        w.ImgCoin = &part("Coin");
        w.ImgDia = &part("Dia");
        w.TxtValue = part("Value").AddComponent<ui::RichText>();
        w.IsPurchased = &part("Purchased");
    }
    root.AddComponent<ShopDressListRow>()->SetWidgets(w);
}

class ShopDressListRowTest : public Testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        RegisterTemplate(ShopRowPath, [](engine::GameObject& root) { BuildRow(root, true); });
        RegisterTemplate(DressRowPath, [](engine::GameObject& root) { BuildRow(root, false); });
        // Costume 1 carries both prices, so it shows which one wins. Costume 2 is priced 0 in
        // both, and costume 3 has only a dia price, long enough to need a thousands separator.
        SetMaster({{"Avatars",
                    {R"({"ID":1,"Money":500,"Dia":50,"Description":"Maid","ImageID":"avatar_001"})",
                     R"({"ID":2,"Money":0,"Dia":0,"Description":"Free","ImageID":"../up"})",
                     R"({"ID":3,"Money":0,"Dia":1200,"Description":"Gown"})"}}});
        Own({});
    }

    // Turns each ID into a small JSON row and sets the whole list as the user's owned costumes; an
    // empty list means nothing is owned.
    static void Own(const std::vector<int>& ids) {
        std::vector<std::string> rows;
        for (int id : ids) rows.push_back(R"({"AvatarID":)" + std::to_string(id) + "}");
        User().SetUserProssessionAvatarData(Collection<Db::Users::UserProssessionAvatarData>(rows));
    }

    // A row made from the template and shown the costume through the face, as the screens do.
    engine::Transform& Row(const char* path, int avatarId) {
        auto& object = engine::Instantiate(*GetEngine().Resources().Load(path));
        auto* face = static_cast<IShopDressListRow*>(object.GetComponent<ShopDressListRow>());
        face->ShowCostume(Scripts::Utility::NuvelaData::MasterAvatarData(avatarId));
        RunFrames(1);
        return object.transform();
    }
    // Expects the part to exist in the template the row was made from, so Coin, Dia, Value and
    // Purchased can be asked for on shop rows only.
    static bool Shown(engine::Transform& row, const char* part) { return row.Find(part)->gameObject().activeSelf(); }
    static std::string Text(engine::Transform& row, const char* part) {
        return row.Find(part)->GetComponent<ui::RichText>()->text();
    }
    static ui::Button& Button(engine::Transform& row, const char* part) {
        return *row.Find(part)->GetComponent<ui::Button>();
    }
};

TEST_F(ShopDressListRowTest, PriceAndCurrencyMarkFollowTheMoneyPrice) {
    struct Case {
        int avatarId;
        std::string value;
        bool coin;
    };
    // The money price decides: 500 shows "500" with the coin mark, although costume 1 has a dia
    // price too. With money at 0 the dia price is shown with the dia mark, so costume 2 gives "0"
    // and costume 3 gives "1,200".
    for (const Case& c : std::vector<Case>{{1, "500", true}, {2, "0", false}, {3, "1,200", false}}) {
        SCOPED_TRACE(c.avatarId);
        auto& row = Row(ShopRowPath, c.avatarId);
        EXPECT_EQ(Text(row, "Value"), c.value);
        EXPECT_EQ(Shown(row, "Coin"), c.coin);
        EXPECT_EQ(Shown(row, "Dia"), !c.coin);
        EXPECT_FALSE(Shown(row, "Purchased"));
        EXPECT_TRUE(Button(row, "Contents").interactable());
        // Checks enabled, not interactable: the button component itself is off, while the main
        // button stays enabled and only changes whether it can be pressed.
        EXPECT_FALSE(Button(row, "Detail").enabled()) << "the detail button is switched off";
    }
}

TEST_F(ShopDressListRowTest, AnOwnedCostumeIsMarkedAndItsButtonOffOnlyWhereTheTemplateHasTheMark) {
    // Ownership is set before the rows are made, because showing the costume is what reads it into
    // the mark and the button.
    Own({1});
    auto& shop = Row(ShopRowPath, 1);
    EXPECT_TRUE(Shown(shop, "Purchased"));
    EXPECT_FALSE(Button(shop, "Contents").interactable());
    EXPECT_EQ(Text(shop, "Text"), "Maid");

    // Same costume and same ownership as above; only the template differs, so the button state can
    // only come from the missing mark.
    auto& dress = Row(DressRowPath, 1);
    EXPECT_TRUE(Button(dress, "Contents").interactable()) << "the dress-up row wears owned costumes";
    EXPECT_EQ(Text(dress, "Text"), "Maid");
}

TEST_F(ShopDressListRowTest, TheMainButtonEmitsTheCostumeAndTheSelectedMarkFollowsTheFace) {
    auto& row = Row(DressRowPath, 3);
    auto& face = static_cast<IShopDressListRow&>(*row.GetComponent<ShopDressListRow>());
    std::vector<int> picked;
    // A null costume would be recorded as 0, so an empty emission shows up as a wrong value in the
    // list and does not crash the test.
    auto subscription = face.OnClickSelectAsObservable().Subscribe(
        [&picked](const IShopDressListRow::Costume& costume) { picked.push_back(costume ? costume->ID() : 0); });
    Button(row, "Contents").onClick().Invoke();
    EXPECT_EQ(picked, std::vector<int>{3});

    // The click above has not lit the mark. The row only reports the pick, and whoever owns the
    // row decides what is selected.
    EXPECT_FALSE(Shown(row, "Selected"));
    face.SetSelected(true);
    EXPECT_TRUE(Shown(row, "Selected"));
    face.SetSelected(false);
    EXPECT_FALSE(Shown(row, "Selected"));

    // A later costume replaces the shown one, its refused thumbnail included.
    EXPECT_NO_THROW(face.ShowCostume(Scripts::Utility::NuvelaData::MasterAvatarData(2)));
    EXPECT_EQ(Text(row, "Text"), "Free");
    Button(row, "Contents").onClick().Invoke();
    // One click adds one entry, so showing a second costume neither drops the subscriber nor makes
    // the button emit twice.
    EXPECT_EQ(picked, (std::vector<int>{3, 2}));
    // The handler holds a reference to the local list, so the subscription ends before that list
    // goes out of scope.
    subscription.Dispose();
}

}  // namespace
}  // namespace Selvora::Scripts::Ui
