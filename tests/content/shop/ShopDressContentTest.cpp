/*
 * Checks that the costume shop lists the costumes of the character chosen in the club's picker,
 * and that a row opens the detail of its own costume. SetUp writes the characters and costumes and
 * empties the player's avatar collection before it enters the scene, so the list is built from
 * that data. The tests then click a button, run two frames for the scene to react, and read the
 * live objects again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/club/Club.h"
#include "content/shop/Shop.h"
#include "game/kit/items/CharacterRow.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/shop/shops/ShopDressDetail.h"
#include "game/shop/shops/ShopDressListRow.h"
#include "game/shop/shops/ShopDressScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/shell/StandinShellFixture.h"

namespace Content::Shop {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Ui = Selvora::Scripts::Ui;

// The costume shop's sample scene with the club's own picker: the player's club character is 1.
// Costume 10 is character 1's, 11 character 2's, 12 both's; 13 is 1's but not on sale.
class ShopDressContentTest : public Shell::StandinShellFixture {
protected:
    void RegisterScreens(engine::Engine& engine) override {
        Content::Club::Register(engine);
        Content::Shop::Register(engine);
    }
    void SetUp() override {
        StandinShellFixture::SetUp();
        // CharacterList is a comma-separated list of IDs, so "1,2" suits both characters. Costume
        // 13 suits character 1 and is kept out of the list only by its ShopFlg of 0. Costume 10 is
        // priced in Money, the others in Dia.
        SetMaster({{"Characters", {R"({"ID":1,"Name":"Mito"})", R"({"ID":2,"Name":"Lina"})"}},
                   {"Avatars",
                    {R"({"ID":10,"AvatarType":1,"ShopFlg":1,"CharacterList":"1","Money":500,"Description":"Ten"})",
                     R"({"ID":11,"AvatarType":1,"ShopFlg":1,"CharacterList":"2","Dia":50,"Description":"Eleven"})",
                     R"({"ID":12,"AvatarType":1,"ShopFlg":1,"CharacterList":"1,2","Dia":50,"Description":"Twelve"})",
                     R"({"ID":13,"AvatarType":1,"ShopFlg":0,"CharacterList":"1","Dia":50})"}}});
        User().SetUserProssessionAvatarData(Collection<Db::Users::UserProssessionAvatarData>({}));
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_ShopDress));
        RunFrames(2);
    }
    // Gives the costume IDs in the order of the rows. Rows of the character chosen before can
    // remain until they are destroyed; without the skip, a reading after a change could give 10,
    // 12, 11, 12.
    static std::vector<int> Listed() {
        std::vector<int> ids;
        auto* scene = engine::FindObjectOfType<Selvora::Scripts::Shop::ShopDressScene>();
        auto* contents = scene->transform().Find("DressContents");
        for (int i = 0; i < contents->childCount(); ++i) {
            auto& child = contents->GetChild(i);
            if (child.gameObject().isDestroyPending()) continue;
            ids.push_back(child.GetComponent<Ui::ShopDressListRow>()->ValueProperty.Value()->ID());
        }
        return ids;
    }
};

TEST_F(ShopDressContentTest, ThePickersCharacterChoosesTheCostumesListed) {
    EXPECT_EQ(Listed(), (std::vector<int>{10, 12}));
    Ui::CharacterRow* lina = nullptr;
    // Searches by character ID rather than by position, and passes over rows that hold no
    // character yet.
    for (auto* row : engine::FindObjectsOfType<Ui::CharacterRow>())
        if (row->CharacterProperty.Value() && row->CharacterProperty.Value()->ID() == 2) lina = row;
    ASSERT_NE(lina, nullptr);
    lina->transform().Find("CharacterButton")->GetComponent<ui::Button>()->onClick().Invoke();
    RunFrames(2);
    // Costume 12 stays because it suits both characters; 10 gives way to 11.
    EXPECT_EQ(Listed(), (std::vector<int>{11, 12}));
}

// A row opens the detail of its own costume, priced in the currency the costume is priced in.
TEST_F(ShopDressContentTest, ARowOpensItsCostumesDetail) {
    // Exactly the price of costume 10: a balance equal to the price is enough for EnterButton to
    // be shown.
    User().MoneyProperty().SetValue(500);
    auto* scene = engine::FindObjectOfType<Selvora::Scripts::Shop::ShopDressScene>();
    // The first row is costume 10, as character 1 is chosen on entry.
    auto& first = scene->transform().Find("DressContents")->GetChild(0);
    first.Find("ContentsButton")->GetComponent<ui::Button>()->onClick().Invoke();
    RunFrames(2);
    auto* detail = engine::FindObjectOfType<Selvora::Scripts::Shop::ShopDressDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->ValueProperty.Value()->ID(), 10);
    EXPECT_TRUE(detail->transform().Find("EnterButton")->gameObject().activeSelf());
    // Costume 10 has a Money price and no Dia price, so just the money icon may appear.
    EXPECT_TRUE(detail->transform().Find("MoneyIcon")->gameObject().activeSelf());
    EXPECT_FALSE(detail->transform().Find("DiaIcon")->gameObject().activeSelf());
}

}  // namespace
}  // namespace Content::Shop
