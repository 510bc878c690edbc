/*
 * Builds item, prize and purchase views from their templates and checks the texts, pictures and
 * visible parts they show for a given value. SetUp installs a few master rows and moves to Home;
 * the ids used in the tests refer to those rows. A test makes a view with Make, pushes a model or
 * a record parsed by Read into its reactive property, and reads the widgets back by path. Every
 * view runs a frame after it is made, before its texts are first read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/kit/Layout.h"
#include "content/kit/Panels.h"
#include "framework/core/extends/PrimitiveExtensions.h"
#include "framework/presentation/dialog/Dialog.h"
#include "game/data/gacha/GachaResult.h"
#include "game/kit/items/ItemDetailContents.h"
#include "game/kit/items/ItemEmptyPanel.h"
#include "game/kit/items/ItemRows.h"
#include "game/shop/gacha/ResultItemDetail.h"
#include "game/kit/faces/ResultRow.h"
#include "game/kit/purchase/ItemBuyConfPanel.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/ui/graphics/RichText.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Shell {
namespace {

namespace Db = Selvora::VxModule::Database;
namespace Ui = Selvora::Scripts::Ui;

class ItemViewsTest : public ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        // The rows are shaped for the cases below. Character 2 has a name long enough to be cut in
        // a label, and avatar 3 lists character 2 before 1, so taking the first listed character
        // differs from taking the lowest id.
        SetMaster({
            {"Items",
             {R"({"ID":1,"Name":"Ticket","ImageID":"item_001","Value":2,"Dia":300,"Description":"A ticket"})",
              R"({"ID":2,"Name":"Cake","ImageID":"item_002","Value":1,"Dia":50,"Description":"Sweet"})"}},
            {"Staffs", {R"({"ID":7,"Name":"Aki","ImageID":"staff_002"})"}},
            {"Characters", {R"({"ID":1,"Name":"Mito","Spell":"sorane_mito"})",
                            R"({"ID":2,"Name":"Kuwabe Lina Long Name","Spell":"kuwabe_lina"})"}},
            {"Avatars", {R"({"ID":3,"Name":"Maid","CharacterList":",2,1"})"}},
            {"StillVoiceSettings",
             {R"({"ID":10,"CategoryID":4,"CharacterID":1,"StillFileName":"s"})",
              R"({"ID":11,"CategoryID":5,"CharacterID":2,"VoiceFileName":"v"})"}},
        });
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
    }
    // The path must name a registered template with a T on its root or below it, as neither result
    // is checked before it is dereferenced.
    template <class T>
    static T& Make(const char* path) {
        return *engine::Instantiate(*engine::Resources::Current().Load(path)).GetComponentInChildren<T>();
    }
    // The path is relative to root and may cross several levels, as in ExchangeFrame/Coins. Its
    // last object must exist and carry a RichText.
    static std::string Text(engine::Component& root, const char* path) {
        return root.transform().Find(path)->GetComponent<ui::RichText>()->text();
    }
    // An empty holding leaves UserItem unset, which differs from holding 0: the view is then told
    // nothing about the amount. A need of 0 lets the view show the master row's Value, 2 for the
    // Ticket, while a need of 3 is shown in its place.
    static Ui::ItemDetailModelRef Model(std::int32_t item, std::optional<int> holding, std::int32_t need = 0) {
        auto model = std::make_shared<Ui::ItemDetailModel>();
        model->Item = Selvora::Scripts::Utility::NuvelaData::MasterItemData(item);
        if (holding) model->UserItem = Read<Db::Users::UserItem>(R"({"ItemID":)" + std::to_string(item) +
                                                                  R"(,"Value":)" + std::to_string(*holding) + "}");
        model->NeedValue = need;
        return model;
    }
    // Key spelling belongs to each record: UserItem reads ItemID, while GetItem reads item_id.
    template <class Record>
    static std::shared_ptr<const Record> Read(const std::string& json) {
        Dravo::Json::JsonNode node = Parse(json);
        return std::make_shared<const Record>(node);
    }
    // Counts dialogs by their IConfirm component, so a click that opened two would give 2.
    static int OpenDialogs() {
        return static_cast<int>(engine::FindObjectsOfType<Dravo::URP::DIalog::IConfirm>().size());
    }
};

// One panel shows the Ticket three times: without a holding, with 5, and without one again. A
// model that lacks a holding keeps the number shown last, so the third step still reads 5, and the
// first reads 0 only because nothing came before it.
TEST_F(ItemViewsTest, TheDetailBlockRemembersTheLastHolding) {
    auto& panel = Make<Ui::ItemEmptyPanel>(Ui::ItemEmptyPanel::TemplatePath);
    panel.SetMessage("Used up");
    panel.ValueProperty.SetValueAndForceNotify(Model(1, std::nullopt));
    RunFrames(1);
    auto& detail = *panel.GetComponentInChildren<Ui::ItemDetailContents>();
    EXPECT_EQ(Text(panel, "Message"), "Used up");
    EXPECT_EQ(Text(detail, "Name"), "Ticket");
    EXPECT_EQ(Text(detail, "Use"), "2");
    EXPECT_EQ(Text(detail, "UserValue"), "0");  // first shown, without a holding
    EXPECT_EQ(detail.transform().Find("Icon")->GetComponent<ui::Image>()->sprite()->name, "item_001");
    panel.ValueProperty.SetValueAndForceNotify(Model(1, 5));
    EXPECT_EQ(Text(detail, "UserValue"), "5");
    // Changes the need and drops the holding in one model: Use goes from 2 to 3 while UserValue
    // stays at 5.
    panel.ValueProperty.SetValueAndForceNotify(Model(1, std::nullopt, 3));
    EXPECT_EQ(Text(detail, "UserValue"), "5");
    EXPECT_EQ(Text(detail, "Use"), "3");
}

// Gives one row an item and then a staff member. A staff_id other than 0 makes the row take its
// name and picture from the Staffs row instead of the Items row.
TEST_F(ItemViewsTest, AReceivedStaffAndOneDialogPerClickWithTheLatestTexts) {
    auto& row = Make<Ui::GetItemRow>(Panels::GetItemRowPath);
    RunFrames(1);
    row.GetItemProperty.SetValueAndForceNotify(Read<Db::GetItem>(R"({"item_id":2,"value":1200,"staff_id":0})"));
    EXPECT_EQ(Text(row, "Value"), "1,200");
    EXPECT_EQ(row.Name(), "Cake");
    // The count reads 1 although value is 4, since a staff member is shown as a single one. The
    // Staffs row has no description, so the cake's text must be gone as well.
    row.GetItemProperty.SetValueAndForceNotify(Read<Db::GetItem>(R"({"item_id":0,"value":4,"staff_id":7})"));
    EXPECT_EQ(Text(row, "Value"), "1");
    EXPECT_EQ(row.Name(), "Aki");
    EXPECT_EQ(row.Description(), "");
    EXPECT_EQ(row.transform().Find("ItemButton")->GetComponent<ui::Image>()->sprite()->name, "staff_002");
    // The row has taken two values by now. One dialog with the staff's texts shows that the second
    // value neither added another click handler nor left the cake's texts behind.
    row.transform().Find("ItemButton")->GetComponent<ui::Button>()->onClick().Invoke();
    RunFrames(30);
    EXPECT_EQ(OpenDialogs(), 1);
    auto* dialog = engine::FindObjectOfType<Dravo::URP::DIalog::IConfirm>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title()->text(), "Aki");
    EXPECT_EQ(dialog->Body()->text(), "");
}

TEST_F(ItemViewsTest, TheLevelUpPanelAndTheStillVoiceLabel) {
    auto& panel = Make<Ui::LevelUpPanel>(Panels::LevelUpPanelPath);
    // The pair is the level before and the levels gained, not the level reached: 4 and 2 show 4
    // and 6.
    panel.ValueProperty.SetValue({4, 2});
    RunFrames(1);
    EXPECT_EQ(Text(panel, "PrevLv"), "4");
    EXPECT_EQ(Text(panel, "NextLv"), "6");

    // 4 + 16 + 1 = 21 characters: cut to 17 and "...".
    EXPECT_EQ(Ui::ResultItemDetail::StillVoiceLabel(5, "あいうえおかきくけこさしすせそた"),
              std::optional<std::string>("ボイス(あいうえおかきくけこさしす..."));
    // The limit counts characters, not bytes. The cut label above keeps 17 and adds three dots,
    // which brings it to 20, the longest label left whole.
    EXPECT_EQ(Ui::ResultItemDetail::StillVoiceLabel(4, "Mito"), std::optional<std::string>("スチル(Mito)"));
    // 8 + 11 + 1: exactly 20 stays whole.
    EXPECT_EQ(Ui::ResultItemDetail::StillVoiceLabel(3, "あいうえおかきくけこさ"),
              std::optional<std::string>("スチル&ボイス(あいうえおかきくけこさ)"));
    // Of the categories tried, 5 is voice, 4 still and 3 both. Category 2 has no label, reported
    // as nullopt and not as an empty text.
    EXPECT_EQ(Ui::ResultItemDetail::StillVoiceLabel(2, "Mito"), std::nullopt);
}

// Rows that keep what they are handed.
template <class T>
class StubRow : public engine::Component, public Ui::IResultRow<T> {
public:
    // Starts as null, so a value found here later must have been handed over by the view under
    // test.
    rx::ReactiveProperty<T> Value{nullptr};
    rx::ReactiveProperty<T>& ResultRowProperty() override { return Value; }
};
using AvatarRow = StubRow<Db::Held<Db::Avatar>>;
using SettingRow = StubRow<Db::Held<Db::StillVoiceSetting>>;

// Builds a plain ResultItemDetail from labelled parts and stub rows, then runs a table of prize
// types with and without the exchange flag.
TEST_F(ItemViewsTest, ThePrizeDetailByTypeAndExchangeFlag) {
    auto& resources = GetEngine().Resources();
    resources.RegisterTemplate("Tests/AvatarRow", [](engine::GameObject& root) { root.AddComponent<AvatarRow>(); });
    resources.RegisterTemplate("Tests/SettingRow", [](engine::GameObject& root) { root.AddComponent<SettingRow>(); });
    // The builder loads the row templates by name when it runs, so they must be registered before
    // the first Make of this one. It captures resources by reference, which the engine keeps alive
    // for the whole test.
    resources.RegisterTemplate("Tests/ResultItemDetail", [&resources](engine::GameObject& root) {
        using namespace Layout;
        Ui::ResultItemDetail::Widgets w;
        w.TxtName = Label(root, "Name", {0, 0});
        w.ObjItem = &Child(root, "ItemFrame", {0, 0}, {100, 100});
        w.ImgItem = Picture(*w.ObjItem, "Item", {0, 0});
        w.ImgChara = Picture(root, "Chara", {0, 0});
        w.ContentsEpisodeStill = &Child(root, "EpisodeStills", {0, 0}, {100, 100}).transform();
        w.EpisodeStillRow = resources.Load("Tests/SettingRow");
        w.ContentsStill = &Child(root, "Stills", {0, 0}, {100, 100}).transform();
        w.StillRow = resources.Load("Tests/SettingRow");
        w.ContentsAvatar = &Child(root, "Avatars", {0, 0}, {100, 100}).transform();
        w.AvatarRow = resources.Load("Tests/AvatarRow");
        w.ContentsDetail = &Child(root, "Details", {0, 0}, {100, 100}).transform();
        w.ExchangeDetailRow = resources.Load("Tests/SettingRow");
        // The only row template here that is not a stub.
        w.ItemDescriptionRow = resources.Load(Panels::ItemDescriptionRowPath);
        // Both exchange pictures and the coin label are children of this frame, so their paths
        // start with its name. ExDetails hangs from the root, and its rows are counted apart from
        // the frame's state.
        w.ObjExChange = &Child(root, "ExchangeFrame", {0, 0}, {100, 100});
        w.ImgExItem = Picture(*w.ObjExChange, "ExItem", {0, 0});
        w.ImgExChara = Picture(*w.ObjExChange, "ExChara", {0, 0});
        w.ContentsExDetail = &Child(root, "ExDetails", {0, 0}, {100, 100}).transform();
        w.ExItemDetailRow = resources.Load("Tests/SettingRow");
        w.TxtValue = Label(*w.ObjExChange, "Coins", {0, 0});
        root.AddComponent<Ui::ResultItemDetail>()->SetWidgets(w);
    });
    struct Case {
        const char* type;
        int target;
        bool ex;
        const char* name;
        bool itemFrame, coinFrame;
        const char* exItem;  // "" for none
        const char* exChara;
        const char* filled;  // the one container given a row, "" for none
    };
    // An Item ignores the flag: the first case sets it and still gets the item frame and a Details
    // row. For Avatar and Still the flag replaces the container row with the coin frame, while
    // Voice 11 shows the frame and fills ExDetails too. The character picture is named by Spell;
    // avatar 3 lists 2 first, hence kuwabe_lina. The voice label would be 4 + 21 + 1 = 26
    // characters, so it keeps 17: the 4 of the prefix and 13 of the name.
    const Case cases[] = {
        {"Item", 1, true, "Ticket", true, false, "", "", "Details"},
        {"Avatar", 3, false, "Maid", false, false, "", "", "Avatars"},
        {"Avatar", 3, true, "Maid", false, true, "avatar", "kuwabe_lina", ""},
        {"Still", 10, false, "スチル(Mito)", false, false, "", "", "EpisodeStills"},
        {"Still", 10, true, "スチル(Mito)", false, true, "still", "sorane_mito", ""},
        {"Voice", 11, true, "ボイス(Kuwabe Lina L...", false, true, "voice", "kuwabe_lina", "ExDetails"},
        {"Unknown", 1, false, "", true, false, "", "", ""},  // left as the template has it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.ex ? " ex" : ""));
        auto& detail = Make<Ui::ResultItemDetail>("Tests/ResultItemDetail");
        RunFrames(1);
        // Hidden by hand, so an active frame afterwards was switched on by the view. The item
        // frame is left as built, which is why the unknown type expects it active.
        detail.transform().Find("ExchangeFrame")->gameObject().SetActive(false);
        detail.GachaResultProperty.SetValueAndForceNotify(Read<Db::GachaResult>(
            std::string(R"({"TargetType":")") + c.type + R"(","TargetID":)" + std::to_string(c.target) +
            R"(,"Value":1,"ExFlg":)" + (c.ex ? "true" : "false") + R"(,"ExCoin":1500})"));
        RunFrames(1);
        EXPECT_EQ(Text(detail, "Name"), c.name);
        EXPECT_EQ(detail.transform().Find("ItemFrame")->gameObject().activeSelf(), c.itemFrame);
        EXPECT_EQ(detail.transform().Find("ExchangeFrame")->gameObject().activeSelf(), c.coinFrame);
        if (c.coinFrame) {
            EXPECT_EQ(Text(detail, "ExchangeFrame/Coins"), "1,500");
        }
        // An image without a sprite reads as an empty string, so the table's empty entries mean
        // that no picture was set.
        const auto sprite = [&](const char* path) {
            const auto& s = detail.transform().Find(path)->GetComponent<ui::Image>()->sprite();
            return s ? s->name : std::string();
        };
        EXPECT_EQ(sprite("ExchangeFrame/ExItem"), c.exItem);
        EXPECT_EQ(sprite("ExchangeFrame/ExChara"), c.exChara);
        // Checks all five containers, so a row in the wrong one fails as surely as a missing or
        // doubled row.
        for (const char* container : {"EpisodeStills", "Stills", "Avatars", "Details", "ExDetails"})
            EXPECT_EQ(detail.transform().Find(container)->childCount(), std::string(container) == c.filled ? 1 : 0)
                << container;
        // Removed at once, so no view of an earlier case remains when the next is made.
        engine::DestroyImmediate(&detail.gameObject());
    }
    // The table only counts rows; this last view checks that the row received the right avatar.
    auto& detail = Make<Ui::ResultItemDetail>("Tests/ResultItemDetail");
    RunFrames(1);
    detail.GachaResultProperty.SetValueAndForceNotify(
        Read<Db::GachaResult>(R"({"TargetType":"Avatar","TargetID":3,"Value":1,"ExFlg":false,"ExCoin":0})"));
    auto* row = detail.transform().Find("Avatars")->GetChild(0).gameObject().GetComponent<AvatarRow>();
    ASSERT_NE(row->Value.Value(), nullptr);
    EXPECT_EQ(row->Value.Value()->ID(), 3);
}

TEST_F(ItemViewsTest, ThePurchaseConfirmation) {
    struct Case {
        int dia;
        const char* after;
        bool enter, empty;
    };
    // The Ticket costs 300. From 1234 that leaves 934, and exactly 300 leaves 0, which still
    // allows the purchase. With 100 the result is -200, shown in red, and the empty button takes
    // the place of the enter button.
    for (const Case& c : {Case{1234, "934", true, false}, Case{300, "0", true, false}, Case{100, "<color=red>-200</color>", false, true}}) {
        SCOPED_TRACE(c.dia);
        // Set before the panel is made and given its item, so the amounts it shows are worked out
        // from this balance.
        User().DiaProperty().SetValue(c.dia);
        auto& panel = Make<Selvora::Scripts::Shop::ItemBuyConfPanel>(Selvora::Scripts::Shop::ItemBuyConfPanel::TemplatePath);
        panel.ValueProperty.SetValueAndForceNotify(Selvora::Scripts::Utility::NuvelaData::MasterItemData(1));
        RunFrames(1);
        EXPECT_EQ(Text(panel, "Name"), "Ticket");
        EXPECT_EQ(Text(panel, "Price"), "300");
        EXPECT_EQ(Text(panel, "DiaBefore"), Dravo::Utilities::Extends::PrimitiveExtensions::Numbers(c.dia));
        EXPECT_EQ(Text(panel, "DiaAfter"), c.after);
        EXPECT_EQ(panel.transform().Find("EnterButton")->gameObject().activeSelf(), c.enter);
        EXPECT_EQ(panel.transform().Find("EmptyButton")->gameObject().activeSelf(), c.empty);
        panel.Dismiss();
    }
}

}  // namespace
}  // namespace Content::Shell
