/*
 * Runs the SelvoraOrder and SelvoraPresent scenario commands from a small sheet and checks what
 * each outcome leaves behind. A test sets the costume state and queues a server answer, lets the
 * sheet open a panel under a canvas, and taps a button on it. It then compares scenario
 * parameters, user collections and posted form values with what was there before. The table-driven
 * test covers the combinations of choice and answer, and the separate tests cover timing, a
 * disabled button and two panels open together. User and master data sit in NuvelaData's managers,
 * so SetUp must fill them before a sheet is played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/json/JsonNode.h"
#include "game/kit/items/AtelierDetail.h"
#include "game/data/facade/NuvelaData.h"
#include "game/data/master/MasterData.h"
#include "game/data/users/UserCharacterData.h"
#include "game/data/users/UserData.h"
#include "game/data/users/UserProssessionAvatarData.h"
#include "game/story/panels/SelvoraAvatarPresentDetail.h"
#include "game/story/panels/SelvoraOrderItem.h"
#include "game/story/panels/SelvoraOrderPanel.h"
#include "game/story/panels/SelvoraPresentDetail.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RichText.h"
#include "tests/game/story/commands/ClubCommandFixture.h"

namespace Selvora::Scripts::Scenario::Testing {
namespace {

using http::ScriptedReply;
using Utility::NuvelaData;
namespace Db = VxModule::Database;

// What the player has of the chapter's costume (10, earned by episode 1-10).
enum class Costume { Held, Presented, NotHeld, None };
// The player's choice on the panel the command opened.
enum class Choice { Close, Order, Yes, No, PopupClose, Nothing };
// How the server answers the one request.
// RefusedUnbuilt: a present refusal without "ScenarioStart", which no present answer is built from.
enum class Reply { Accepted, AcceptedWithoutAction, Refused, RefusedUnbuilt, TransportFailure, OtherStatus, NoRequest };

// Starts with a comma because Success() splices it in behind "ScenarioStart". Money is 77 here and
// 5 in SetUp, so reading 77 afterwards proves that the profile of the answer was stored.
constexpr const char* Profile =
    R"(,"User":{"ID":1,"Uid":"uid-club","Name":"n","CharacterID":1,"UrageCharacterID":0,"DiaToll":0,"DiaFree":0,"Money":77,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":99,"Token":"token-1"})";
// Holds all four collections whichever command asked. An order must therefore leave the two avatar
// collections of the answer alone, which the case test checks. The fragment has no closing brace;
// Success() adds it.
constexpr const char* Collections =
    R"(,"UserItems":[{"ItemID":8,"Value":4}],)"
    R"("UserCharacters":[{"CharacterID":1,"ScenarioLevelID":1,"FavorabilityRating":30,"DegreeOfContribution":9,"PremiumList":"","PlayScenarioList":"","WearAvatarID":0}],)"
    R"("UserProssessionAvatars":[{"UserID":1,"AvatarID":10,"Value":0}],)"
    R"("UserCharacterAvatars":[{"CharacterID":1,"AvatarID":10}])";
// Optional part of an accepted answer. Its UpPoint of 12 ends in "Point" after an order and in
// "Love" after a present, and the three strings go to "Message", "Expression" and "Pose".
constexpr const char* Action =
    R"(,"CharacterAction":{"UpPoint":12,"CharacterMessage":"thank you","CharacterExpression":"SMILE1","CharacterPose":"P3"})";

// Joins the fragments into one JSON object. Without the action the object is still a full success,
// so the collections are replaced while the reaction parameters become 0 and empty.
std::string Success(bool withAction) {
    return std::string(R"({"Result":{"Status":"Success","Message":"","Code":""},"ScenarioStart":true)") + Profile +
           Collections + (withAction ? Action : "") + "}";
}

// The club sheet's rows around the command under test behind the scripted server. Character 1
// stands on step 1 of chapter 1 (orders 1 and 2; episode 1-10 gives costume 10); two order
// cards are held. The panels are made from templates under a UI canvas that taps reach. The
// reaction parameters start as "old" values, so a test sees what was written and what was not.
class OrderPresentTest : public ClubCommandTest {
protected:
    // The base SetUp has to come first: it creates the engine objects and the manager whose
    // template fields are filled below.
    void SetUp() override {
        ClubCommandTest::SetUp();
        // Costume 10 hangs on episode base 50, which is chapter 1, episode 10. Steps 1 and 10
        // belong to chapter 1 and step 11 to chapter 2, which has no episode costume, so moving
        // the character to step 11 is enough to get the case without one.
        NuvelaData::MasterDataManager().SetMaster(std::make_shared<const Db::MasterData>(Dravo::Json::JsonNode::Parse(
            R"({"Characters":[{"ID":1,"SelectablePeriod":0,"Spell":"mito","Name":"美都"}],)"
            R"("ScenarioLevels":[{"ID":1,"Chapter":1,"Episode":1,"FavorabilityRating":20,"DegreeOfContribution":40},)"
            R"({"ID":10,"Chapter":1,"Episode":10,"FavorabilityRating":90,"DegreeOfContribution":90},)"
            R"({"ID":11,"Chapter":2,"Episode":1,"FavorabilityRating":90,"DegreeOfContribution":90}],)"
            R"("Episodes":[{"ID":50,"CharacterID":1,"Chapter":1,"Episode":10,"Background":"","StillName":"","SpFlg":0}],)"
            R"("EpisodeAvatars":[{"ID":5,"AvatarID":10,"CharacterID":1,"EpisodeBaseID":50}],)"
            R"("OrderItems":[{"ID":1,"Name":"紅茶","IconName":"","Value":1,"UpPoint":5,"Releases":"1,2","ImageName":""},)"
            R"({"ID":2,"Name":"ケーキ","IconName":"","Value":1200,"UpPoint":9,"Releases":"1","ImageName":""}],)"
            R"("Avatars":[{"ID":10,"AvatarType":1,"Name":"浴衣","ImageID":"yukata","FileName":"f","CharacterList":"1","Dia":0,"Info":"","Description":"d","ShopFlg":0}]})")));
        // Money starts at 5, a value no scripted answer contains, so an unchanged 5 shows that no
        // profile was taken over.
        NuvelaData::UserDataManager().Set(Db::Users::UserData(Dravo::Json::JsonNode::Parse(
            R"({"ID":1,"Uid":"uid-club","Name":"n","CharacterID":1,"UrageCharacterID":0,"DiaToll":0,"DiaFree":0,"Money":5,"CharaTicket":0,"PuzzleNum":0,"TutorialFlg":99})")));
        OnStep(1);
        // Two of item 8 here against four in the accepted answer.
        NuvelaData::UserDataManager().SetUserItemData(std::make_shared<const Db::Users::UserItemData>(
            Dravo::Json::JsonNode::Parse(R"({"UserItems":[{"ItemID":8,"Value":2}]})")));
        // An empty list is set so that the comparison of this collection before and after the
        // command starts from a known object.
        NuvelaData::UserDataManager().SetUserCharacterAvatarData(std::make_shared<const Db::Users::UserCharacterAvatarData>(
            Dravo::Json::JsonNode::Parse(R"({"UserCharacterAvatars":[]})")));

        // The panels are parented under this canvas, and Live() searches below it. The raycaster
        // is what lets a tap at a screen position find a button.
        engine::GameObject& canvasObject = engine::GameObject::Create("ScenarioUiCanvas");
        canvasObject.AddComponent<ui::Canvas>()->SetSortingOrder(100);
        canvasObject.AddComponent<ui::GraphicRaycaster>();
        canvas = &canvasObject;
        manager->_scenarioUiCanvas = &canvasObject;
        // The lambda runs for each instance made from the template, so every panel gets its own
        // buttons and content object. The fields set here stand in for the references a prefab
        // would carry.
        manager->_selvoraOrderPanel = std::make_shared<const engine::Template>("UI/SelvoraOrderPanel", [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 1600});
            auto* panel = root.AddComponent<Ui::SelvoraOrderPanel>();
            panel->_buttonClose = MakeButton(root, "ButtonClose", {0, -700});
            panel->_contentsParent = &Child(root, "Contents", {0, 0}, {1000, 1000}).transform();
            // A template inside a template: the panel makes one row from it for each order it
            // offers. The rows get no position here, so they lie on top of each other until
            // TapFirstOrder() spreads them.
            panel->_selvoraOrderItemTemplate = std::make_shared<const engine::Template>(
                "UI/SelvoraOrderItem", [](engine::GameObject& row) {
                    row.AddComponent<ui::RectTransform>()->SetSizeDelta({900, 150});
                    auto* item = row.AddComponent<Ui::SelvoraOrderItem>();
                    item->_btnOrder = MakeButton(row, "BtnOrder", {300, 0});
                });
        });
        // Yes and No are 400 apart and 300 wide, so they don't overlap and a tap on one can't land
        // on the other.
        manager->_selvoraPresentDetail = std::make_shared<const engine::Template>("UI/SelvoraPresentDetail", [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 1600});
            auto* detail = root.AddComponent<Ui::SelvoraPresentDetail>();
            detail->_avatarIcon = Child(root, "Icon", {0, 400}).AddComponent<ui::RawImage>();
            detail->_presented = &Child(root, "Presented", {0, 200});
            detail->_buttonYes = MakeButton(root, "ButtonYes", {200, -700});
            detail->_buttonNo = MakeButton(root, "ButtonNo", {-200, -700});
        });
        // This popup has a single button, so closing it is the one choice a player has when the
        // costume isn't held.
        manager->_selvoraAvatarPresentDetail = std::make_shared<const engine::Template>(
            "UI/SelvoraAvatarPresentDetail", [](engine::GameObject& root) {
                root.AddComponent<ui::RectTransform>()->SetSizeDelta({1000, 1600});
                auto* popup = root.AddComponent<Ui::SelvoraAvatarPresentDetail>();
                popup->_buttonNo = MakeButton(root, "ButtonNo", {0, -700});
                popup->_atelierDetail = Child(root, "AtelierDetail", {0, 0}, {10, 10}).AddComponent<Ui::AtelierDetail>();
            });
        // Play() writes these after the boot and before the jump to "*Go". Set any earlier they
        // would be lost, as the parameters come from the sheet's own "#Params" block.
        preset = {{"Pose", "old"}, {"Expression", "old"}, {"Message", "old"}};
    }

    // Gives every child a rect with an explicit size, because a rect without an area can't be hit
    // by a tap.
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size = {300, 100}) {
        engine::GameObject& child = engine::GameObject::Create(name, &parent.transform());
        auto* rect = child.AddComponent<ui::RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return child;
    }
    // The image on the button's own object is the graphic that a raycast hits.
    static ui::Button* MakeButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
        engine::GameObject& object = Child(parent, name, position);
        object.AddComponent<ui::Image>();
        // The label covers the whole button, so it must not take raycasts itself; otherwise it
        // would be the object found under the tap.
        Child(object, "Text", {0, 0}).AddComponent<ui::RichText>()->SetRaycastTarget(false);
        return object.AddComponent<ui::Button>();
    }

    // Replaces the whole character collection with one entry for character 1. The step is a
    // ScenarioLevels ID: 1 puts the character in chapter 1 with costume 10, 11 in chapter 2 with
    // none.
    static void OnStep(int step) {
        NuvelaData::UserDataManager().SetUserCharacterData(std::make_shared<const Db::Users::UserCharacterData>(
            Dravo::Json::JsonNode::Parse(R"({"UserCharacters":[{"CharacterID":1,"ScenarioLevelID":)" +
                                         std::to_string(step) +
                                         R"(,"FavorabilityRating":0,"DegreeOfContribution":0,"PremiumList":"",)"
                                         R"("PlayScenarioList":"","WearAvatarID":0}]})")));
    }
    // Takes the raw JSON of the array's entries. An empty string gives an empty list, meaning the
    // costume isn't held, while an entry with Value 0 is a costume already presented and Value 1
    // one still in hand.
    static void Own(const char* owned) {
        NuvelaData::UserDataManager().SetUserProssessionAvatarData(std::make_shared<const Db::Users::UserProssessionAvatarData>(
            Dravo::Json::JsonNode::Parse(std::string(R"({"UserProssessionAvatars":[)") + owned + "]}")));
    }

    // The live panels of a kind, oldest first.
    template <class Panel>
    std::vector<Panel*> Live() {
        std::vector<Panel*> found;
        // Destruction is deferred, so a panel closed in this frame can still be found below the
        // canvas. Skipping the pending ones keeps the counts and at(0) on panels that are really
        // open.
        for (auto* panel : canvas->GetComponentsInChildren<Panel>(true))
            if (!panel->gameObject().isDestroyPending()) found.push_back(panel);
        return found;
    }
    // Taps the first row's order: the content lays the rows out one below another.
    void TapFirstOrder(Ui::SelvoraOrderPanel& panel) {
        std::vector<Ui::SelvoraOrderItem*> rows;
        for (auto* row : panel.GetComponentsInChildren<Ui::SelvoraOrderItem>(true))
            if (!row->gameObject().isDestroyPending()) rows.push_back(row);
        // A fatal assertion returns from this helper only, not from the calling test, but it does
        // keep rows[0] from being read on an empty list.
        ASSERT_FALSE(rows.empty());
        int i = 0;
        // Lays the rows 200 apart from the top: the first at y 300, the second at 100. With a row
        // height of 150 they no longer overlap, so the tap reaches the first row's button and
        // order 1 is sent.
        for (auto* row : rows)
            row->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 300.0f - 200.0f * static_cast<float>(i++)});
        Tap(rows[0]->_btnOrder.Get());
    }

    engine::GameObject* canvas = nullptr;
};

// One path through a command. The reply must be NoRequest whenever the choice sends nothing,
// because the test derives from it whether a post is expected.
struct OrderPresentCase {
    const char* name;
    const char* command;
    Costume costume;
    Choice choice;
    Reply reply;
    bool flag;         // "IsOrder" or "IsPresent" at the end
    bool dialog;       // a refusal's dialog holds the scenario until it closes
};

class OrderPresentCaseTest : public OrderPresentTest, public ::testing::WithParamInterface<OrderPresentCase> {};

// Each case runs its command, makes its choice, lets the server answer and checks what the
// command wrote, which collections it replaced, and that the scenario went on exactly once: a
// second order row behind it keeps waiting on its own panel.
TEST_P(OrderPresentCaseTest, WritesOnlyWhatItsOutcomeOwnsAndEndsTheWaitOnce) {
    // One body serves both commands; the flag, the path, the form key and the parameter for the
    // points all follow from this comparison.
    const OrderPresentCase& c = GetParam();
    const bool order = std::string(c.command) == "SelvoraOrder";
    const char* flag = order ? "IsOrder" : "IsPresent";
    if (c.costume == Costume::Held) Own(R"({"UserID":1,"AvatarID":10,"Value":1})");
    if (c.costume == Costume::Presented) Own(R"({"UserID":1,"AvatarID":10,"Value":0})");
    if (c.costume == Costume::NotHeld) Own("");
    // Without a costume in the chapter nothing is set as owned; only the character's step changes.
    if (c.costume == Costume::None) OnStep(11);
    // Taken after the case's own setup and before the command runs, so any difference found later
    // comes from the command.
    const auto itemsBefore = NuvelaData::UserDataManager().UserItemData();
    const auto charactersBefore = NuvelaData::UserDataManager().UserCharacterData();
    const auto ownedBefore = NuvelaData::UserDataManager().UserProssessionAvatarData();
    const auto wornBefore = NuvelaData::UserDataManager().UserCharacterAvatarData();
    // The answer is scripted before Play(), so it is ready whenever the tap sends the post.
    switch (c.reply) {
        case Reply::Accepted: Client().Enqueue(ScriptedReply::Answer(Success(true))); break;
        case Reply::AcceptedWithoutAction: Client().Enqueue(ScriptedReply::Answer(Success(false))); break;
        case Reply::Refused:
            Client().Enqueue(ScriptedReply::Answer(
                R"({"Result":{"Status":"Error","Message":"not enough cards","Code":"400"},"ScenarioStart":false})"));
            break;
        case Reply::RefusedUnbuilt:
            Client().Enqueue(ScriptedReply::Answer(R"({"Result":{"Status":"Error","Message":"no","Code":"400"}})"));
            break;
        // Set as the fallback instead of queued, so the failure isn't used up by the first post
        // and a repeated one fails too.
        case Reply::TransportFailure: Client().SetFallback(ScriptedReply::Fail(http::FailureKind::NoConnection)); break;
        case Reply::OtherStatus: Client().Enqueue(ScriptedReply::Answer(R"({"Result":{"Status":"Busy","Message":"","Code":""}})")); break;
        case Reply::NoRequest: break;
    }
    // The first row is the command under test and "after" shows that its wait ended. The second
    // order row then waits on a panel nobody touches, so "end" could appear only if the wait were
    // ended a second time.
    Play(std::string(c.command) + "\nText\t\t\t\tafter\tNext\nSelvoraOrder\nText\t\t\t\tend\tNext\n");
    // -1 is a value no outcome writes. An accepted answer without an action writes 0, which is
    // also the sheet's default, so starting from 0 would not tell written from untouched.
    Param().SetParameterInt("Point", -1);
    Param().SetParameterInt("Love", -1);
    // Starts as the opposite of the expected result, so the final check passes only if the command
    // really wrote the flag.
    Param().SetParameterBoolean(flag, !c.flag);
    Step(1);  // the panel starts

    switch (c.choice) {
        // at(0) throws when the expected panel isn't open, which fails the case here instead of
        // tapping nothing.
        case Choice::Close: Tap(Live<Ui::SelvoraOrderPanel>().at(0)->_buttonClose.Get()); break;
        case Choice::Order: TapFirstOrder(*Live<Ui::SelvoraOrderPanel>().at(0)); break;
        case Choice::Yes: Tap(Live<Ui::SelvoraPresentDetail>().at(0)->_buttonYes.Get()); break;
        case Choice::No: Tap(Live<Ui::SelvoraPresentDetail>().at(0)->_buttonNo.Get()); break;
        case Choice::PopupClose: Tap(Live<Ui::SelvoraAvatarPresentDetail>().at(0)->_buttonNo.Get()); break;
        case Choice::Nothing: break;
    }
    // Closing or declining sends nothing, so one frame is enough for the next row. The case
    // without a costume is left out because it holds the scenario for about a second.
    if (c.reply == Reply::NoRequest && c.choice != Choice::Nothing) {
        Step(1);
        EXPECT_TRUE(Shown("after")) << "the wait ends at once";
    }
    // Dialog cases expect the flag to end as false, so it was set to true above. Still reading
    // true after 120 frames shows that the command hasn't written it yet.
    if (c.dialog) {
        Step(120);
        EXPECT_FALSE(Shown("after")) << "the refusal's dialog holds the scenario";
        EXPECT_EQ(Param().GetParameterBoolean(flag), true) << "written after the dialog";
        CloseTopDialog();
    }
    // A failed transport gets 600 frames because the command gives up later than with an answer.
    // The other outcomes finish within 120, including the one-second hold without a costume.
    Step(c.reply == Reply::TransportFailure ? 600 : 120);
    EXPECT_TRUE(Shown("after"));
    EXPECT_FALSE(Shown("end")) << "the wait ended more than once";
    // Exactly one live panel means two things: the panel of the command under test is gone, and
    // the following order row has opened its own.
    EXPECT_EQ(Live<Ui::SelvoraOrderPanel>().size(), 1u) << "the next order row waits on its own panel";

    EXPECT_EQ(Param().GetParameterBoolean(flag), c.flag);
    const bool accepted = c.reply == Reply::Accepted || c.reply == Reply::AcceptedWithoutAction;
    const bool sent = c.reply != Reply::NoRequest;
    const std::string path = order ? "api/clubs/order" : "api/clubs/present";
    // Checks for at least one post, not exactly one, since a failing transport may be tried more
    // than once.
    EXPECT_EQ(PostsTo(path) > 0, sent);
    if (sent && PostsTo(path) > 0) {
        const auto& post = Client().Posts()[0];
        // The first row carries order 1 and the chapter's costume is avatar 10. The request names
        // only that; the character and the item are not sent.
        EXPECT_EQ(FormValue(post, order ? "order_id" : "avatar_id"), order ? "1" : "10");
        EXPECT_EQ(FormValue(post, "character_id"), "<none>");
        EXPECT_EQ(FormValue(post, "item_id"), "<none>");
    }
    const bool withAction = c.reply == Reply::Accepted;
    // An order writes "Point" and a present writes "Love", and the other one must keep its -1. For
    // an accepted order with an action that gives Point 12 and Love -1; without the action, Point
    // 0 and Love -1.
    EXPECT_EQ(Param().GetParameterInt("Point"), order && accepted ? (withAction ? 12 : 0) : -1);
    EXPECT_EQ(Param().GetParameterInt("Love"), !order && accepted ? (withAction ? 12 : 0) : -1);
    // Accepted without an action clears the three texts, so an earlier reaction isn't shown again.
    // Any other outcome leaves "old" in place.
    EXPECT_EQ(Text("Message"), accepted ? (withAction ? "thank you" : "") : "old");
    EXPECT_EQ(Text("Expression"), accepted ? (withAction ? "SMILE1" : "") : "old");
    EXPECT_EQ(Text("Pose"), accepted ? (withAction ? "P3" : "") : "old");
    EXPECT_EQ(Param().GetParameterBoolean("ScenarioStart"), accepted);
    EXPECT_EQ(NuvelaData::UserDataManager().Data().Money(), accepted ? 77 : 5);
    // These two collections are replaced by both commands when accepted, and by neither otherwise.
    EXPECT_EQ(NuvelaData::UserDataManager().UserItemData() != itemsBefore, accepted);
    EXPECT_EQ(NuvelaData::UserDataManager().UserCharacterData() != charactersBefore, accepted);
    // The avatar collections change only with a present, although the scripted answer to an order
    // contains them as well.
    EXPECT_EQ(NuvelaData::UserDataManager().UserProssessionAvatarData() != ownedBefore, accepted && !order);
    EXPECT_EQ(NuvelaData::UserDataManager().UserCharacterAvatarData() != wornBefore, accepted && !order);
    // All three end the wait without a dialog and leave the log as the only trace. A refusal
    // without "ScenarioStart" counts among them, even though its status is Error.
    if (c.reply == Reply::TransportFailure || c.reply == Reply::OtherStatus || c.reply == Reply::RefusedUnbuilt) {
        EXPECT_TRUE(LogContains("went unanswered"));
    }
}

// The flag is true in the four accepted cases only, and the dialog in the two plain refusals only.
// PresentedCostumeDeclined shows that No still works when the costume was already given.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, OrderPresentCaseTest,
    ::testing::Values(
        OrderPresentCase{"OrderClosed", "SelvoraOrder", Costume::Held, Choice::Close, Reply::NoRequest, false, false},
        OrderPresentCase{"OrderAccepted", "SelvoraOrder", Costume::Held, Choice::Order, Reply::Accepted, true, false},
        OrderPresentCase{"OrderAcceptedWithoutAction", "SelvoraOrder", Costume::Held, Choice::Order,
                         Reply::AcceptedWithoutAction, true, false},
        OrderPresentCase{"OrderRefused", "SelvoraOrder", Costume::Held, Choice::Order, Reply::Refused, false, true},
        OrderPresentCase{"OrderTransportFailure", "SelvoraOrder", Costume::Held, Choice::Order, Reply::TransportFailure,
                         false, false},
        OrderPresentCase{"OrderOtherStatus", "SelvoraOrder", Costume::Held, Choice::Order, Reply::OtherStatus, false, false},
        OrderPresentCase{"PresentAccepted", "SelvoraPresent", Costume::Held, Choice::Yes, Reply::Accepted, true, false},
        OrderPresentCase{"PresentAcceptedWithoutAction", "SelvoraPresent", Costume::Held, Choice::Yes,
                         Reply::AcceptedWithoutAction, true, false},
        OrderPresentCase{"PresentDeclined", "SelvoraPresent", Costume::Held, Choice::No, Reply::NoRequest, false, false},
        OrderPresentCase{"PresentRefused", "SelvoraPresent", Costume::Held, Choice::Yes, Reply::Refused, false, true},
        OrderPresentCase{"PresentRefusedUnbuilt", "SelvoraPresent", Costume::Held, Choice::Yes, Reply::RefusedUnbuilt,
                         false, false},
        OrderPresentCase{"PresentTransportFailure", "SelvoraPresent", Costume::Held, Choice::Yes, Reply::TransportFailure,
                         false, false},
        OrderPresentCase{"PresentOtherStatus", "SelvoraPresent", Costume::Held, Choice::Yes, Reply::OtherStatus, false,
                         false},
        OrderPresentCase{"PresentedCostumeDeclined", "SelvoraPresent", Costume::Presented, Choice::No, Reply::NoRequest,
                         false, false},
        OrderPresentCase{"CostumeNotHeld", "SelvoraPresent", Costume::NotHeld, Choice::PopupClose, Reply::NoRequest, false,
                         false},
        OrderPresentCase{"NoCostume", "SelvoraPresent", Costume::None, Choice::Nothing, Reply::NoRequest, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit of 120 frames ends the loop if the scenario never goes on; the range check below then
// fails with 120.
TEST_F(OrderPresentTest, NoCostumeHoldsTheScenario1sWithoutAPanel) {
    OnStep(11);
    Play("SelvoraPresent\nText\t\t\t\tafter\tNext\n");
    int frames = 0;
    while (!Shown("after") && frames < 120) {
        Step(1);
        ++frames;
    }
    // One second is 60 frames; the range leaves room for the frames that Play() has already run
    // and for the frame in which the row ends.
    EXPECT_GE(frames, 58);
    EXPECT_LE(frames, 61);
    EXPECT_TRUE(Live<Ui::SelvoraPresentDetail>().empty());
    EXPECT_TRUE(Live<Ui::SelvoraAvatarPresentDetail>().empty());
    EXPECT_FALSE(Param().GetParameterBoolean("IsPresent"));
}

// Value 0 marks the costume as presented: the panel still opens with costume 10, shows its
// "presented" mark and turns Yes off.
TEST_F(OrderPresentTest, APresentedCostumeDisablesYesSoNothingIsSent) {
    Own(R"({"UserID":1,"AvatarID":10,"Value":0})");
    Play("SelvoraPresent\nText\t\t\t\tafter\tNext\n");
    Step(1);
    auto detail = Live<Ui::SelvoraPresentDetail>();
    ASSERT_EQ(detail.size(), 1u);
    EXPECT_EQ(detail[0]->EpisodeAvatarProperty.Value()->AvatarID(), 10);
    EXPECT_TRUE(detail[0]->_presented.Get()->activeSelf());
    EXPECT_FALSE(detail[0]->_buttonYes.Get()->interactable());
    // The tap is delivered to the button's object itself, so it is the disabled state that must
    // stop it. After 30 frames the panel still holds the scenario and no post was made.
    ui::EventSystem::current()->Tap(detail[0]->_buttonYes.Get()->gameObject());
    Step(30);
    EXPECT_FALSE(Shown("after"));
    EXPECT_TRUE(Client().Posts().empty());
}

// No reply is scripted, as this path must not reach the server. The popup is open as soon as
// Play() returns and carries the same costume 10 that the present panel would show.
TEST_F(OrderPresentTest, ACostumeNotHeldOpensThePopupWithTheCostume) {
    Own("");
    Play("SelvoraPresent\nText\t\t\t\tafter\tNext\n");
    const auto popups = Live<Ui::SelvoraAvatarPresentDetail>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->EpisodeAvatarDataProperty.Value()->AvatarID(), 10);
    EXPECT_TRUE(Live<Ui::SelvoraPresentDetail>().empty());
    Step(30);
    EXPECT_FALSE(Shown("after")) << "held until the popup closes";
}

// An order row with text holds nothing: the order row after it waits on its own panel, and
// closing the first panel must not end that wait.
TEST_F(OrderPresentTest, AnOrderRowWithTextLeavesTheWaitOfTheNextOrderRowAlone) {
    // The first row has text, so it opens its panel and lets the sheet run on. The second has none
    // and starts a wait, which leaves two panels open at once.
    Play("SelvoraOrder\t\t\t\tline\tNext\nSelvoraOrder\nText\t\t\t\tafter\tNext\n");
    Step(1);
    const auto panels = Live<Ui::SelvoraOrderPanel>();
    ASSERT_EQ(panels.size(), 2u);
    // The click is invoked directly because a tap at that position would hit the panel on top.
    panels[0]->_buttonClose.Get()->onClick().Invoke();  // under the second panel
    Step(30);
    EXPECT_EQ(Live<Ui::SelvoraOrderPanel>().size(), 1u);
    // Both checks are needed: the panel count shows that the first one closed, the wait shows that
    // its end was not taken for that of the second row.
    EXPECT_TRUE(play->IsWaitingCustomInput());
    EXPECT_FALSE(Shown("after")) << "the second row's wait ended with the first row's panel";
    // Only the second row's panel is left, so at(0) now means that one and closing it lets the
    // sheet go on.
    Tap(Live<Ui::SelvoraOrderPanel>().at(0)->_buttonClose.Get());
    Step(2);
    EXPECT_TRUE(Shown("after"));
    EXPECT_TRUE(Client().Posts().empty());
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario::Testing
