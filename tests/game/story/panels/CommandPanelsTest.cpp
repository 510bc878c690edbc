/*
 * Builds each order, present and still panel by hand, wires its fields, runs a frame so that it
 * fills itself, and then taps its buttons. The fixtures load master and user data, and both the
 * data and the fields must be in place before that first frame. Interaction tests subscribe to the
 * panel's stream before tapping, then check what was yielded and on which frame the panel is
 * destroyed. A recurring rule is that the first accepted tap decides, and later taps during the
 * removal delay change nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/manager/DatabaseComponentHook.h"
#include "game/data/master/MasterData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserData.h"
#include "game/data/users/UserItemData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/story/panels/SelvoraAvatarPresentDetail.h"
#include "game/story/panels/SelvoraOrderItem.h"
#include "game/story/panels/SelvoraOrderPanel.h"
#include "game/story/panels/SelvoraPresentDetail.h"
#include "game/story/panels/SelvoraPresentItem.h"
#include "game/story/panels/SelvoraPresentPanel.h"
#include "game/story/panels/SelvoraStillViewer.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/scenario/LanguageManager.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"
#include "tests/framework/presentation/dialog/DialogFixture.h"

namespace Selvora::Scripts::Ui {
namespace {

using Utility::NuvelaData;
namespace Db = VxModule::Database;

// The captions the panels look up by key. The {0} in SheetValue takes a card count, which reaches
// the label grouped by thousands: 1200 shows as 1,200枚.
constexpr const char* Texts = R"({"Languages":["Japanese"],"Texts":{
    "Menu":{"Japanese":"メニュー"},"SheetValue":{"Japanese":"{0}枚"},"Close":{"Japanese":"閉じる"},
    "Order":{"Japanese":"注文"},"Presented":{"Japanese":"プレゼント済み"},"Present":{"Japanese":"プレゼント"},
    "Cancel":{"Japanese":"キャンセル"},"Detail":{"Japanese":"詳細"}}})";

// The panels under a UI canvas that taps reach, with the language table. Character 1 is selected
// and stands on step 1 of chapter 1, which offers orders 1 and 2 (order 3 belongs to chapter 2).
// Costumes 10 ("浴衣") and 11 ("制服") are in the master data; the player's owned record of 11 is
// at 0 (presented). Sounds go through a sound manager without clips, so each play logs its miss.
class CommandPanelsTest : public qx::testing::DialogTest {
protected:
    // The base set-up comes first because the later steps use its engine. If the table does not
    // load, ASSERT_TRUE returns from here and the test body is skipped, so no caption is checked
    // against missing texts.
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(scenario::LanguageManager::Current().LoadTable(Texts));
        Db::DatabaseComponentHook::RegisterTemplate(GetEngine().Resources());
        // Releases lists chapter numbers separated by commas. With the character in chapter 1,
        // "1,2" admits order 1, "1" admits order 2 and "2" keeps order 3 out, which is why the
        // tests count two rows.
        NuvelaData::MasterDataManager().SetMaster(std::make_shared<const Db::MasterData>(Dravo::Json::JsonNode::Parse(
            R"({"Characters":[{"ID":1,"SelectablePeriod":0,"Spell":"mito","Name":"美都"}],)"
            R"("ScenarioLevels":[{"ID":1,"Chapter":1,"Episode":1,"FavorabilityRating":20,"DegreeOfContribution":40}],)"
            R"("OrderItems":[{"ID":1,"Name":"紅茶","IconName":"","Value":1,"UpPoint":5,"Releases":"1,2","ImageName":""},)"
            R"({"ID":2,"Name":"ケーキ","IconName":"","Value":1200,"UpPoint":9,"Releases":"1","ImageName":""},)"
            R"({"ID":3,"Name":"パフェ","IconName":"","Value":3,"UpPoint":9,"Releases":"2","ImageName":""}],)"
            R"("Avatars":[{"ID":10,"AvatarType":1,"Name":"浴衣","ImageID":"yukata","FileName":"f","CharacterList":"1","Dia":0,"Info":"","Description":"d","ShopFlg":0},)"
            R"({"ID":11,"AvatarType":1,"Name":"制服","ImageID":"uniform","FileName":"f","CharacterList":"1","Dia":0,"Info":"","Description":"d","ShopFlg":0}]})")));
        NuvelaData::UserDataManager().Set(Db::Users::UserData(Dravo::Json::JsonNode::Parse(
            R"({"ID":1,"Uid":"u","Name":"n","CharacterID":1,"UrageCharacterID":0,"DiaToll":0,"DiaFree":0,"Money":0,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":99})")));
        // ScenarioLevelID 1 points at the ScenarioLevels entry above, whose Chapter is 1. The
        // orders on offer follow from that link, so the two IDs must stay in step.
        NuvelaData::UserDataManager().SetUserCharacterData(std::make_shared<const Db::Users::UserCharacterData>(
            Dravo::Json::JsonNode::Parse(R"({"UserCharacters":[{"CharacterID":1,"ScenarioLevelID":1,)"
                                         R"("FavorabilityRating":0,"DegreeOfContribution":0,"PremiumList":"",)"
                                         R"("PlayScenarioList":"","WearAvatarID":0}]})")));
        NuvelaData::UserDataManager().SetUserProssessionAvatarData(
            std::make_shared<const Db::Users::UserProssessionAvatarData>(Dravo::Json::JsonNode::Parse(
                R"({"UserProssessionAvatars":[{"UserID":1,"AvatarID":11,"Value":0}]})")));
        engine::GameObject& canvasObject = engine::GameObject::Create("ScenarioUiCanvas");
        canvasObject.AddComponent<ui::Canvas>()->SetSortingOrder(100);
        canvasObject.AddComponent<ui::GraphicRaycaster>();
        canvas = &canvasObject;
    }

    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size = {300, 100}) {
        engine::GameObject& child = engine::GameObject::Create(name, &parent.transform());
        auto* rect = child.AddComponent<ui::RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return child;
    }
    // The raycast target is off so that a label lying over a button lets the tap through to the
    // button's image.
    static ui::RichText* Label(engine::GameObject& parent, const std::string& name) {
        auto* label = Child(parent, name, {0, 0}).AddComponent<ui::RichText>();
        label->SetRaycastTarget(false);
        label->SetText(Template);
        return label;
    }
    // The Image gives the raycast a graphic to hit, while the caption sits in a child that takes
    // no taps. The panel under test, not this helper, writes the final caption.
    static ui::Button* MakeButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
        engine::GameObject& object = Child(parent, name, position);
        object.AddComponent<ui::Image>();
        Label(object, "Text");
        return object.AddComponent<ui::Button>();
    }
    engine::GameObject& Panel(const char* name) { return Child(*canvas, name, {0, 0}, {1000, 1600}); }

    // Replaces the player's item data with a single record of item 8, which the order panel's
    // count is read from. Call it before MakeOrderPanel, whose first frame fills the label.
    void SetHeldCards(int cards) {
        NuvelaData::UserDataManager().SetUserItemData(std::make_shared<const Db::Users::UserItemData>(
            Dravo::Json::JsonNode::Parse(R"({"UserItems":[{"ItemID":8,"Value":)" + std::to_string(cards) + "}]}")));
    }

    // Wires the panel completely before running the frame in which it creates its rows, and
    // returns it ready for taps. The Stale child is put in the contents beforehand so that a test
    // can check that the panel clears them.
    SelvoraOrderPanel* MakeOrderPanel() {
        engine::GameObject& root = Panel("SelvoraOrderPanel");
        auto* panel = root.AddComponent<SelvoraOrderPanel>();
        panel->_txtTitle = Label(root, "Title");
        panel->_txtHoldCartValue = Label(root, "HoldCard");
        panel->_buttonClose = MakeButton(root, "ButtonClose", {0, -700});
        engine::GameObject& contents = Child(root, "Contents", {0, 0}, {1000, 1000});
        Label(contents, "Stale");
        panel->_contentsParent = &contents.transform();
        panel->_selvoraOrderItemTemplate = std::make_shared<const engine::Template>(
            "UI/SelvoraOrderItem", [](engine::GameObject& row) {
                row.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 150});
                auto* item = row.AddComponent<SelvoraOrderItem>();
                item->_txtName = Label(row, "Name");
                item->_txtCardValue = Label(row, "Cards");
                item->_btnOrder = MakeButton(row, "BtnOrder", {300, 0});
            });
        RunFrames(1);
        // The content lays the rows out one below another.
        int i = 0;
        // Puts row 0 at y 300 and row 1 at y 100. The rows are 150 high, so a step of 200 leaves a
        // gap of 50 and a tap meant for one row cannot land on the other. This has to follow the
        // frame above, which creates the rows.
        for (auto* row : Rows(*panel))
            row->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 300.0f - 200.0f * static_cast<float>(i++)});
        return panel;
    }
    // Objects marked for destruction can still turn up in the search until they are really
    // removed, so they are filtered out to keep the row count right. The tests rely on the order
    // returned: rows[0] is order 1 and rows[1] is order 2.
    static std::vector<SelvoraOrderItem*> Rows(SelvoraOrderPanel& panel) {
        std::vector<SelvoraOrderItem*> rows;
        for (auto* row : panel.GetComponentsInChildren<SelvoraOrderItem>(true))
            if (!row->gameObject().isDestroyPending()) rows.push_back(row);
        return rows;
    }

    // Counts the requests for one sound by their log line. The whole line has to match, so other
    // errors and other sound names add nothing.
    int Plays(const std::string& se) const {
        int count = 0;
        for (const auto& line : LogTexts(engine::LogType::Error)) count += line == "指定されたSEがありません" + se;
        return count;
    }

    // Alive until `seconds` after now, gone from then on.
    template <class Widget>
    void ExpectRemovedAfter(Widget* widget, double seconds) {
        // The handle reads as null once the widget is destroyed, where the raw pointer would
        // dangle.
        const engine::Handle<Widget> handle(widget);
        // At 60 frames a second a delay of 0.1 s is six frames: the widget must survive five and
        // be gone after the sixth. Callers subtract the frames they have already run since the
        // deciding tap.
        const std::int64_t frames = FramesFor(seconds, 1.0 / 60);
        RunFrames(frames - 1);
        EXPECT_NE(handle.Get(), nullptr) << "removed before " << seconds << " s";
        RunFrames(1);
        EXPECT_EQ(handle.Get(), nullptr) << "not removed " << seconds << " s after it yielded";
    }

    engine::GameObject* canvas = nullptr;
    rx::CompositeDisposable subscriptions;
};

// A number of held cards and the text expected for it. An empty cards means that no item data is
// stored at all, which differs from a stored 0 but must read the same.
struct HeldCase {
    const char* name;
    std::optional<int> cards;
    const char* shown;
};

class OrderPanelHeldTest : public CommandPanelsTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(OrderPanelHeldTest, ShowsTheCardsHeldAndOffersEveryOrderOfTheChapter) {
    if (GetParam().cards) SetHeldCards(*GetParam().cards);
    SelvoraOrderPanel* panel = MakeOrderPanel();
    EXPECT_EQ(TextOf(panel->_txtTitle.Get()), "メニュー");
    EXPECT_EQ(TextOf(panel->_txtHoldCartValue.Get()), GetParam().shown);
    EXPECT_EQ(CaptionOf(panel->_buttonClose.Get()), "閉じる");
    EXPECT_EQ(panel->_contentsParent.Get()->Find("Stale"), nullptr);
    const auto rows = Rows(*panel);
    // Asserted rather than expected, because the lines below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextOf(rows[0]->_txtName.Get()), "紅茶");
    EXPECT_EQ(TextOf(rows[0]->_txtCardValue.Get()), "1枚");
    EXPECT_EQ(TextOf(rows[1]->_txtName.Get()), "ケーキ");
    EXPECT_EQ(TextOf(rows[1]->_txtCardValue.Get()), "1,200枚");
    EXPECT_EQ(CaptionOf(rows[1]->_btnOrder.Get()), "注文");
    EXPECT_TRUE(rows[1]->_btnOrder.Get()->interactable());
}

// The names become suffixes of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cards, OrderPanelHeldTest,
                         ::testing::Values(HeldCase{"NoCards", std::nullopt, "0枚"},
                                           HeldCase{"ZeroCards", 0, "0枚"},
                                           HeldCase{"ManyCards", 12345, "12,345枚"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Order 2 is tapped first, then one frame later both order 1 and close. The first tap yields its
// order and completes the stream, so chosen holds only 2 and no cancel sound is requested.
TEST_F(CommandPanelsTest, OfTwoQuickOrderTapsTheFirstWinsAndThePanelGoes0_1sLater) {
    SelvoraOrderPanel* panel = MakeOrderPanel();
    std::vector<std::int32_t> chosen;
    bool completed = false;
    panel->OnSelectedOrderData().Subscribe(
        [&](const Db::Held<Db::OrderItem>& order) { chosen.push_back(order ? order->ID() : 0); },
        [&] { completed = true; }).AddTo(subscriptions);
    const auto rows = Rows(*panel);
    Tap(rows[1]->_btnOrder.Get());
    RunFrames(1);
    Tap(rows[0]->_btnOrder.Get());
    Tap(panel->_buttonClose.Get());
    EXPECT_EQ(chosen, std::vector<std::int32_t>{2});
    EXPECT_TRUE(completed);
    EXPECT_EQ(Plays("Cancel"), 0);
    // One of the six frames in 0.1 s has run since the winning tap, so five remain. If the ignored
    // taps restarted the delay, the panel would outlive this check.
    ExpectRemovedAfter(panel, SelvoraOrderPanel::RemoveDelaySeconds - 1.0 / 60);
}

// Closing yields a null order, recorded here as false. The order tap that follows can still be
// made because the panel stays until its delay runs out, but it yields nothing.
TEST_F(CommandPanelsTest, ClosingTheOrderPanelYieldsNoneWithTheCancelSound) {
    SelvoraOrderPanel* panel = MakeOrderPanel();
    std::vector<bool> chosen;
    panel->OnSelectedOrderData().Subscribe([&](const Db::Held<Db::OrderItem>& order) { chosen.push_back(order != nullptr); }).AddTo(subscriptions);
    Tap(panel->_buttonClose.Get());
    Tap(Rows(*panel)[0]->_btnOrder.Get());
    EXPECT_EQ(chosen, std::vector<bool>{false});
    EXPECT_EQ(Plays("Cancel"), 1);
    ExpectRemovedAfter(panel, SelvoraOrderPanel::RemoveDelaySeconds);
}

class PresentDetailTest : public CommandPanelsTest {
protected:
    // The costume is set and the stream subscribed before the first frame, so the detail has its
    // costume when it fills itself and no answer is missed.
    SelvoraPresentDetail* MakeDetail(int avatarId) {
        engine::GameObject& root = Panel("SelvoraPresentDetail");
        auto* detail = root.AddComponent<SelvoraPresentDetail>();
        detail->_txtName = Label(root, "Name");
        detail->_avatarIcon = Child(root, "Icon", {0, 400}).AddComponent<ui::RawImage>();
        engine::GameObject& mark = Child(root, "Presented", {0, 200});
        Label(mark, "Text");
        detail->_presented = &mark;
        detail->_buttonYes = MakeButton(root, "ButtonYes", {200, -700});
        detail->_buttonNo = MakeButton(root, "ButtonNo", {-200, -700});
        detail->EpisodeAvatarProperty.SetValueAndForceNotify(Costume(avatarId));
        // A yes is recorded as the costume's AvatarID, and a no, which yields null, as 0.
        detail->OnSelectedSubject().Subscribe(
            [this](const Db::Held<Db::EpisodeAvatar>& answer) { answers.push_back(answer ? answer->AvatarID() : 0); }).AddTo(subscriptions);
        RunFrames(1);
        return detail;
    }
    // The name is looked up in the master data by AvatarID, not by the record's own ID:
    // Costume(10) has ID 5 and shows 浴衣.
    static Db::Held<Db::EpisodeAvatar> Costume(int avatarId) {
        auto node = Dravo::Json::JsonNode::Parse(R"({"ID":5,"AvatarID":)" + std::to_string(avatarId) +
                                                 R"(,"CharacterID":1,"EpisodeBaseID":1})");
        return std::make_shared<const Db::EpisodeAvatar>(node);
    }
    std::vector<int> answers;
};

TEST_F(PresentDetailTest, YesThenNoWithin0_1sYieldsOnlyTheYes) {
    SelvoraPresentDetail* detail = MakeDetail(10);
    EXPECT_EQ(TextOf(detail->_txtName.Get()), "浴衣");
    EXPECT_FALSE(detail->_presented.Get()->activeSelf());
    // The search includes inactive objects because the mark is hidden for this costume, though its
    // caption is written all the same.
    EXPECT_EQ(TextOf(detail->_presented.Get()->GetComponentInChildren<ui::RichText>(true)), "プレゼント済み");
    Tap(detail->_buttonYes.Get());
    RunFrames(2);
    Tap(detail->_buttonNo.Get());
    EXPECT_EQ(answers, std::vector<int>{10});
    EXPECT_EQ(Plays("Ok"), 1);
    EXPECT_EQ(Plays("Cancel"), 0);
    // Two of the six frames have run since the yes, so four remain, and the ignored no must not
    // extend them.
    ExpectRemovedAfter(detail, SelvoraPresentDetail::RemoveDelaySeconds - 2.0 / 60);
}

// Costume 11 is in the player's records with Value 0, so yes is disabled and a tap on it yields
// nothing. That leaves no as the only answer.
TEST_F(PresentDetailTest, APresentedCostumeShowsTheMarkWithYesOffAndNoStillWorks) {
    SelvoraPresentDetail* detail = MakeDetail(11);
    EXPECT_EQ(TextOf(detail->_txtName.Get()), "制服");
    EXPECT_TRUE(detail->_presented.Get()->activeSelf());
    EXPECT_FALSE(detail->_buttonYes.Get()->interactable());
    ui::EventSystem::current()->Tap(detail->_buttonYes.Get()->gameObject());
    EXPECT_TRUE(answers.empty());
    Tap(detail->_buttonNo.Get());
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_EQ(Plays("Cancel"), 1);
    ExpectRemovedAfter(detail, SelvoraPresentDetail::RemoveDelaySeconds);
}

// An unknown costume is not fatal: the name goes blank and the ID is logged. Yes stays enabled
// because the player has no record of 99 that would mark it as presented.
TEST_F(PresentDetailTest, ACostumeMissingFromTheMasterShowsNoNameAndIsLogged) {
    SelvoraPresentDetail* detail = MakeDetail(99);
    EXPECT_EQ(TextOf(detail->_txtName.Get()), "");
    EXPECT_TRUE(LogContains("no costume 99"));
    EXPECT_TRUE(detail->_buttonYes.Get()->interactable());
}

// The popup hands its costume to the AtelierDetail nested in it, where the test reads it back. Two
// taps with no frame between them must give one close and complete the stream.
TEST_F(PresentDetailTest, TheNotHeldPopupPassesTheCostumeOnAndClosesOnceWithoutASound) {
    engine::GameObject& root = Panel("SelvoraAvatarPresentDetail");
    auto* popup = root.AddComponent<SelvoraAvatarPresentDetail>();
    popup->_txtTitle = Label(root, "Title");
    popup->_buttonNo = MakeButton(root, "ButtonNo", {0, -700});
    auto* inner = Child(root, "AtelierDetail", {0, 0}, {10, 10}).AddComponent<AtelierDetail>();
    popup->_atelierDetail = inner;
    const auto costume = Costume(10);
    popup->EpisodeAvatarDataProperty.SetValueAndForceNotify(costume);
    int closes = 0;
    bool completed = false;
    popup->OnCloseSubject().Subscribe([&](rx::Unit) { ++closes; }, [&] { completed = true; }).AddTo(subscriptions);
    RunFrames(1);
    EXPECT_EQ(TextOf(popup->_txtTitle.Get()), "プレゼント");
    EXPECT_EQ(CaptionOf(popup->_buttonNo.Get()), "キャンセル");
    EXPECT_EQ(inner->EpisodeAvatarProperty.Value(), costume);

    Tap(popup->_buttonNo.Get());
    Tap(popup->_buttonNo.Get());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Plays("Cancel") + Plays("Ok"), 0);
    ExpectRemovedAfter(popup, SelvoraAvatarPresentDetail::RemoveDelaySeconds);
}

// At 60 frames a second the early tap comes after 1 + 174 frames, about 2.92 s, and is ignored.
// One more frame and another 0.1 s make 182 frames, about 3.03 s, so the second tap is past the
// limit and closes.
TEST_F(CommandPanelsTest, TheStillViewerClosesOnlyAfter3sAndGoes0_01sAfterTheTap) {
    engine::GameObject& root = Panel("SelvoraStillViewer");
    auto* viewer = root.AddComponent<SelvoraStillViewer>();
    viewer->_contentsParent = &Child(root, "Contents", {0, 200}).transform();
    viewer->_buttonClose = MakeButton(root, "ButtonClose", {0, -700});
    int closes = 0;
    viewer->OnCloseObservable().Subscribe([&](rx::Unit) { ++closes; }).AddTo(subscriptions);
    RunFrames(1);
    RunFor(2.9);
    ui::EventSystem::current()->Tap(viewer->_buttonClose.Get()->gameObject());
    RunFrames(1);
    EXPECT_EQ(closes, 0);
    RunFor(0.1);
    Tap(viewer->_buttonClose.Get());
    EXPECT_EQ(closes, 1);
    ExpectRemovedAfter(viewer, SelvoraStillViewer::RemoveDelaySeconds);
}

// The list adds nothing to its contents, so the child count stays at 1 for the row placed by the
// test. A pick goes out on that row's own stream and does not reach the list's. Closing yields an
// empty optional, once even when tapped twice.
TEST_F(CommandPanelsTest, ThePresentListMakesNoRowsAndItsCloseYieldsNoneOnce) {
    engine::GameObject& root = Panel("SelvoraPresentPanel");
    auto* list = root.AddComponent<SelvoraPresentPanel>();
    list->_txtTitle = Label(root, "Title");
    list->_buttonClose = MakeButton(root, "ButtonClose", {0, -700});
    engine::GameObject& contents = Child(root, "Contents", {0, 200});
    list->_contentsParent = &contents.transform();
    std::vector<std::optional<PresentData>> yielded;
    list->OnSelectedPresentData().Subscribe([&](const std::optional<PresentData>& entry) { yielded.push_back(entry); }).AddTo(subscriptions);

    // A row the content places itself.
    auto* row = Child(contents, "SelvoraPresentItem", {0, 0}).AddComponent<SelvoraPresentItem>();
    row->_txtName = Label(row->gameObject(), "Name");
    row->_btnPresent = MakeButton(row->gameObject(), "BtnPresent", {0, 0});
    row->PresentData.SetValueAndForceNotify(PresentData{"花束"});
    std::vector<std::string> picked;
    row->OnSelectPresentData().Subscribe([&](const PresentData& entry) { picked.push_back(entry.Title); }).AddTo(subscriptions);
    RunFrames(1);
    EXPECT_EQ(TextOf(list->_txtTitle.Get()), "プレゼント");
    EXPECT_EQ(CaptionOf(list->_buttonClose.Get()), "閉じる");
    EXPECT_EQ(contents.transform().childCount(), 1);
    EXPECT_EQ(TextOf(row->_txtName.Get()), "花束");
    EXPECT_EQ(CaptionOf(row->_btnPresent.Get()), "詳細");
    Tap(row->_btnPresent.Get());
    EXPECT_EQ(picked, std::vector<std::string>{"花束"});
    EXPECT_TRUE(yielded.empty());

    Tap(list->_buttonClose.Get());
    Tap(list->_buttonClose.Get());
    ASSERT_EQ(yielded.size(), 1u);
    EXPECT_FALSE(yielded[0].has_value());
    EXPECT_EQ(Plays("Ok") + Plays("Cancel"), 0);
    ExpectRemovedAfter(list, SelvoraPresentPanel::RemoveDelaySeconds);
}

}  // namespace
}  // namespace Selvora::Scripts::Ui
