/*
 * Runs the costume shop scene with a fake character picker and checks which costumes it lists, in
 * what order and with which marks. SetUp registers a row template, fills the master and wires
 * seven type tabs and the picker into the scene before switching it on. The tests push a character
 * through the picker's subject or turn a tab on, run a frame, and read the listed costumes back
 * from the content object. Two tests call static functions of ShopDressDetail for the price check
 * and the category labels, without going through the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/users/UserProssessionAvatarData.h"
#include "game/kit/faces/ICharacterSelecter.h"
#include "game/shop/shops/ShopDressDetail.h"
#include "game/shop/shops/ShopDressListRow.h"
#include "game/shop/shops/ShopDressScene.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/resources/Resources.h"
#include "platform/rx/subjects/Subject.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "tests/game/kit/ShellTest.h"

namespace Selvora::Scripts::Shop {
namespace {

namespace Db = VxModule::Database;

constexpr const char* RowPath = "Tests/ShopDressListRow";

// The picker, as the costume shop sees it through its face: the test reports the characters.
class FakePicker : public engine::Component, public Ui::ICharacterSelecterList {
public:
    // Hands out the subject's stream, so whatever a test sends with OnNext reaches the scene as if
    // a character had been picked.
    rx::Observable<Db::Held<Db::Character>> OnSelectCharacterAsObservable() const override {
        return picked.AsObservable();
    }
    // Required by the face; the fake has no window to close.
    void DismissSelecter() override {}
    rx::Subject<Db::Held<Db::Character>> picked;
};

class ShopDressSceneTest : public Testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Only the two buttons and the owned mark are wired. The row has to work with its icon,
        // texts and currency marks left unset.
        RegisterTemplate(RowPath, [](engine::GameObject& root) {
            Ui::ShopDressListRow::Widgets w;
            w.BtnContents = engine::GameObject::Create("Contents", &root.transform()).AddComponent<ui::Button>();
            w.BtnDetail = engine::GameObject::Create("Detail", &root.transform()).AddComponent<ui::Button>();
            w.IsPurchased = &engine::GameObject::Create("Purchased", &root.transform());
            root.AddComponent<Ui::ShopDressListRow>()->SetWidgets(w);
        });
        // Character 1 wears 10 to 15; 16 is not on sale; 17 is another character's.
        SetMaster({{"Characters", {R"({"ID":1,"Name":"Mito"})", R"({"ID":2,"Name":"Lina"})"}},
                   {"Avatars",
                    {R"({"ID":13,"AvatarType":5,"ShopFlg":1,"CharacterList":"1","Dia":10})",
                     R"({"ID":10,"AvatarType":1,"ShopFlg":1,"CharacterList":"1","Dia":10})",
                     R"({"ID":12,"AvatarType":6,"ShopFlg":1,"CharacterList":"1","Dia":10})",
                     R"({"ID":11,"AvatarType":5,"ShopFlg":1,"CharacterList":"1","Dia":10})",
                     R"({"ID":14,"AvatarType":7,"ShopFlg":1,"CharacterList":"1","Dia":10})",
                     R"({"ID":15,"AvatarType":1,"ShopFlg":1,"CharacterList":"1","Dia":10})",
                     R"({"ID":16,"AvatarType":5,"ShopFlg":0,"CharacterList":"1","Dia":10})",
                     R"({"ID":17,"AvatarType":5,"ShopFlg":1,"CharacterList":"2","Dia":10})"}}});
        Own({});
        auto& root = engine::GameObject::Create("ShopDressScene");
        picker_ = engine::GameObject::Create("Picker", &root.transform()).AddComponent<FakePicker>();
        auto* group = root.AddComponent<ui::ToggleGroup>();
        ShopDressScene::Widgets w;
        w.CharacterSelecterList = picker_;
        w.DressContents = &engine::GameObject::Create("Contents", &root.transform()).transform();
        w.ShopDressListRowTemplate = GetEngine().Resources().Load(RowPath);
        // Tabs are named from 1, so the number in the name is the costume type and index 0 is type
        // 1. All of them share one group, which keeps a single tab on at a time.
        for (int i = 0; i < 7; ++i) {
            auto* tab = engine::GameObject::Create("Tab" + std::to_string(i + 1), &root.transform()).AddComponent<ui::Toggle>();
            tab->SetGroup(group);
            // The first tab starts on without raising its change event, so the scene has to read
            // type 1 from the tab's state.
            if (i == 0) tab->SetIsOnWithoutNotify(true);
            w.TypeTabs.push_back(tab);
        }
        // The root is off while the scene component is added and given its widgets, so its
        // start-up on activation finds the picker, the tabs and the row template in place.
        root.SetActive(false);
        scene_ = root.AddComponent<ShopDressScene>();
        scene_->SetWidgets(w);
        root.SetActive(true);
        RunFrames(1);
    }
    static void Own(const std::vector<int>& ids) {
        std::vector<std::string> rows;
        for (int id : ids) rows.push_back(R"({"AvatarID":)" + std::to_string(id) + "}");
        User().SetUserProssessionAvatarData(Collection<Db::Users::UserProssessionAvatarData>(rows));
    }
    // Looks the character up in the master and sends it, then runs a frame so that the rows are
    // built before the test reads them.
    void Pick(int characterId) {
        picker_->picked.OnNext(Scripts::Utility::NuvelaData::MasterCharacterData(characterId));
        RunFrames(1);
    }
    void Tab(int type) {
        // Raises the change event, unlike the first tab's start state, because that event is how
        // the scene learns of the new type.
        scene_->transform().Find("Tab" + std::to_string(type))->GetComponent<ui::Toggle>()->SetIsOn(true);
        RunFrames(1);
    }
    // The listed costumes by ID, owned ones marked with a minus.
    std::vector<int> Listed() {
        std::vector<int> ids;
        auto& contents = *scene_->transform().Find("Contents");
        for (int i = 0; i < contents.childCount(); ++i) {
            auto& row = contents.GetChild(i);
            // A row already marked for destruction can still be a child of the content object, and
            // counting it would mix the old list with the new one.
            if (row.gameObject().isDestroyPending()) continue;
            const int id = row.GetComponent<Ui::ShopDressListRow>()->ValueProperty.Value()->ID();
            // The sign carries the owned mark: costume 11 reads as 11 when it is for sale and as
            // -11 once it is owned.
            ids.push_back(row.Find("Purchased")->gameObject().activeSelf() ? -id : id);
        }
        return ids;
    }

    FakePicker* picker_ = nullptr;
    ShopDressScene* scene_ = nullptr;
};

TEST_F(ShopDressSceneTest, NoCharacterListsNothingAndThePickedOnesCostumesOfTheTabShow) {
    EXPECT_TRUE(Listed().empty());
    Pick(1);
    EXPECT_EQ(Listed(), (std::vector<int>{10, 15}));
    Tab(5);
    EXPECT_EQ(scene_->ShownType(), 5);
    // Tab 5 takes in type 6 as well, which is why costume 12 stands between 11 and 13. Costume 16
    // drops out by its ShopFlg of 0, and 17 because its CharacterList names character 2.
    EXPECT_EQ(Listed(), (std::vector<int>{11, 12, 13})) << "accessories and skins in one order; 16 not on sale";
    Tab(7);
    EXPECT_EQ(Listed(), (std::vector<int>{14}));
    // The tab stays on type 7 when the character changes. Character 2's one costume is type 5, so
    // the list is empty.
    Pick(2);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(ShopDressSceneTest, OwnedCostumesGoBehindTheOthersWithTheirMark) {
    Pick(1);
    Tab(5);
    Own({11});
    // Asks for the rebuild directly, since neither the character nor the tab changes here.
    scene_->UpdateContents();
    RunFrames(1);
    // Owned costumes come last although 11 has the lowest ID; the others keep their ID order.
    EXPECT_EQ(Listed(), (std::vector<int>{12, 13, -11}));
    // This is the owned costume, third in the list. The index counts all children, so it is right
    // only after the frame above has removed the old rows.
    auto& first = scene_->transform().Find("Contents")->GetChild(2);
    EXPECT_FALSE(first.Find("Contents")->GetComponent<ui::Button>()->interactable()) << "an owned costume's button is off";
}

TEST_F(ShopDressSceneTest, ACostumeIsBuyableByItsOwnCurrencyOnly) {
    struct Case {
        const char* what;
        int money, dia, heldMoney, heldDia;
        bool buyable;
    };
    // A money price above 0 decides alone: with 499 held against 500, the 9999 dia do not help
    // even though the dia price is only 50. The dia price counts when money is 0, holding exactly
    // the price is enough, and a costume priced 0 in both cannot be bought.
    const std::vector<Case> cases{
        {"money 500 with 500 held, no dia", 500, 50, 500, 0, true},
        {"money 500 with 499 held, dia plenty", 500, 50, 499, 9999, false},
        {"dia 50 with 50 held", 0, 50, 0, 50, true},
        {"dia 50 with 49 held", 0, 50, 9999, 49, false},
        {"priced 0 in both", 0, 0, 9999, 9999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        User().MoneyProperty().SetValue(c.heldMoney);
        User().DiaProperty().SetValue(c.heldDia);
        // The master is set anew for each case, so the costume is looked up by ID afterwards and
        // not kept from one case to the next.
        SetMaster({{"Avatars", {R"({"ID":1,"Money":)" + std::to_string(c.money) + R"(,"Dia":)" + std::to_string(c.dia) + "}"}}});
        EXPECT_EQ(ShopDressDetail::CanPurchase(*Scripts::Utility::NuvelaData::MasterAvatarData(1)), c.buyable);
    }
}

TEST_F(ShopDressSceneTest, CategoryLabelsByType) {
    EXPECT_EQ(ShopDressDetail::AvatarTypeToString(1), "セット");
    EXPECT_EQ(ShopDressDetail::AvatarTypeToString(5), "アクセサリー");
    // Types 6 and 7 share one label. 0 and 8 lie just outside the seven tab types and give an
    // empty text, not an error.
    EXPECT_EQ(ShopDressDetail::AvatarTypeToString(6), ShopDressDetail::AvatarTypeToString(7));
    EXPECT_EQ(ShopDressDetail::AvatarTypeToString(0), "");
    EXPECT_EQ(ShopDressDetail::AvatarTypeToString(8), "");
}

}  // namespace
}  // namespace Selvora::Scripts::Shop
