/*
 * Checks the two login popup streams: the distribution notices with their reward rows, and the
 * login bonus calendar. A test builds a LoginResponse from JSON text, hands it or its
 * UserLoginBonus records to the controller and subscribes through Show, which collects the
 * delivered frames and the completion in frames_ and completed_. The stream advances when Ok
 * invokes a frame's button and some engine frames are run. The expectations rest on the small
 * master that SetUp installs, so a changed master row changes several tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/shell/login/LoginBonus.h"
#include "framework/presentation/window/ModalWindow.h"
#include "game/server/response/LoginResponse.h"
#include "game/shell/login/DistributionItemListRow.h"
#include "game/shell/login/DistributionPanel.h"
#include "game/shell/login/LoginBonusController.h"
#include "game/shell/login/LoginBonusPanel.h"
#include "game/shell/login/LoginBonusRow.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"
#include "tests/content/kit/ChromeFixture.h"

namespace Content::Shell {
namespace {

namespace Bonus = Selvora::Scripts::Ui::Bonus;
namespace Net = Selvora::VxModule::Network;
using Frame = Bonus::LoginBonusController::Frame;

// The Result member has no braces of its own, because Answer splices it in as the first member of
// the whole object.
constexpr const char* Envelope = R"("Result":{"Status":"Success","Message":"","Code":"200"})";

// The members come as bare JSON text, joined by commas and without outer braces. They must not be
// empty, since a comma is always written after the envelope.
Net::LoginResponse Answer(const std::string& members) {
    return Net::LoginResponse("{" + std::string(Envelope) + "," + members + "}");
}

// The path must lead to a child that carries a RichText; neither lookup is checked before it is
// used.
std::string Text(engine::Component& root, const char* path) {
    return root.transform().Find(path)->GetComponent<ui::RichText>()->text();
}

class LoginBonusTest : public ChromeFixture {
protected:
    void SetUp() override {
        ChromeFixture::SetUp();
        // Still-voice rows 10 to 13 differ in CategoryID so that the reward cases reach different
        // captions. The avatar's CharacterList starts with a comma, so an empty entry precedes 2;
        // its reward case expects the picture of character 2, kuwabe_lina. Login bonus 2 names
        // type 9, which LoginBonusTypes does not hold.
        SetMaster({
            {"Items",
             {R"({"ID":1,"Name":"Ticket","ImageID":"item_001"})", R"({"ID":2,"Name":"Cake","ImageID":"item_002"})"}},
            {"Staffs", {R"({"ID":7,"Name":"Aki","ImageID":"staff_002"})"}},
            {"Characters",
             {R"({"ID":1,"Name":"Mito","Spell":"sorane_mito"})", R"({"ID":2,"Name":"Lina","Spell":"kuwabe_lina"})"}},
            {"Avatars", {R"({"ID":3,"Name":"Maid","CharacterList":",2,1"})"}},
            {"StillVoiceSettings",
             {R"({"ID":10,"CategoryID":3,"CharacterID":1})", R"({"ID":11,"CategoryID":4,"CharacterID":2})",
              R"({"ID":12,"CategoryID":5,"CharacterID":1})", R"({"ID":13,"CategoryID":2,"CharacterID":1})"}},
            {"LoginBonusTypes", {R"({"ID":1,"Name":"Normal"})"}},
            {"LoginBonus", {R"({"ID":1,"Name":"Daily","LoginBonusTypeID":1})",
                            R"({"ID":2,"Name":"Typeless","LoginBonusTypeID":9})"}},
            // Ids that are not positions; row 3 names an item the master lacks, row 8 a bonus
            // without a type, row 9 a staff member and no item.
            {"LoginBonusItems",
             {R"({"ID":101,"ItemID":1,"StaffID":0,"Value":10,"LoginBonusID":1})",
              R"({"ID":102,"ItemID":2,"StaffID":0,"Value":20,"LoginBonusID":1})",
              R"({"ID":103,"ItemID":1,"StaffID":0,"Value":30,"LoginBonusID":1})",
              R"({"ID":104,"ItemID":99,"StaffID":0,"Value":40,"LoginBonusID":1})",
              R"({"ID":105,"ItemID":2,"StaffID":0,"Value":50,"LoginBonusID":1})",
              R"({"ID":106,"ItemID":1,"StaffID":0,"Value":60,"LoginBonusID":1})",
              R"({"ID":107,"ItemID":2,"StaffID":0,"Value":70,"LoginBonusID":1})",
              R"({"ID":108,"ItemID":1,"StaffID":0,"Value":80,"LoginBonusID":2})",
              R"({"ID":109,"ItemID":null,"StaffID":5,"Value":1,"LoginBonusID":1})"}},
        });
        // A fatal failure in SetUp keeps the test body from running, so the tests use controller_
        // without a null check.
        ASSERT_TRUE(MoveTo(S::Selvora_Scenes_Home));
        controller_ = &Login::AddLoginBonusController(engine::GameObject::Create("LoginBonusController"));
    }

    // Subscribes and keeps every frame delivered and whether the stream completed.
    void Show(const rx::Observable<Frame>& popups) {
        // The subscription is tied to the controller's lifetime. Show does not reset completed_ or
        // frames_, so a second call in one test adds to what the first one left.
        popups.Subscribe([this](const Frame& frame) { frames_.push_back(frame); }, [this] { completed_ = true; })
            .AddTo(*controller_);
    }
    static void Ok(const Frame& frame) { frame->OkButton()->onClick().Invoke(); }
    // Inactive rows are included by the true argument. Rows already marked for destruction can
    // still be found in the hierarchy, so they are skipped to keep them out of the compared list.
    static std::vector<std::string> RowTexts(engine::Component& panel) {
        std::vector<std::string> texts;
        for (auto* row : panel.GetComponentsInChildren<Bonus::DistributionItemListRow>(true))
            if (!row->gameObject().isDestroyPending()) texts.push_back(Text(*row, "NameValue"));
        return texts;
    }

    // Not owned: the component belongs to the game object created in SetUp.
    Bonus::LoginBonusController* controller_ = nullptr;
    std::vector<Frame> frames_;
    bool completed_ = false;
};

TEST_F(LoginBonusTest, TwoNoticesWithThreeRewardsGiveTwoPopupsInAnswerOrder) {
    // Rewards join their notice by PresentID, not by position. Items 1 and 3 carry 7 and land in
    // the first popup as "Ticket x1,000" and "Cake x5"; item 2 carries 8 and lands in the second
    // as "Aki x1". The second notice has no Contents member on purpose.
    Show(controller_->ShowDistributionDispAsObservable(Answer(R"(
        "Distributions":[{"ID":7,"Title":"Sorry","Contents":"We fixed it"},{"ID":8,"Title":"Thanks"}],
        "DistributionItems":[
          {"ID":1,"PresentID":7,"ItemID":1,"StaffID":0,"AvatarID":0,"StillVoiceID":0,"Value":1000},
          {"ID":2,"PresentID":8,"ItemID":0,"StaffID":7,"AvatarID":0,"StillVoiceID":0,"Value":1},
          {"ID":3,"PresentID":7,"ItemID":2,"StaffID":0,"AvatarID":0,"StillVoiceID":0,"Value":5}])")));
    // The first popup is delivered during the subscription, before an engine frame runs. Its size
    // of one also shows that the second notice waits for the first to be answered.
    ASSERT_EQ(frames_.size(), 1u);
    RunFrames(2);
    auto* window = engine::FindObjectsOfType<Dravo::URP::Window::ModalWindow>().at(0);
    EXPECT_EQ(window->GetComponent<ui::Canvas>()->sortingOrder(), 999) << "the guard is raised over the chrome";
    auto& first = *dynamic_cast<Bonus::DistributionPanel*>(frames_[0].Get());
    EXPECT_EQ(first.Title()->text(), "Sorry");
    EXPECT_EQ(first.Body()->text(), "We fixed it");
    EXPECT_EQ(RowTexts(first), (std::vector<std::string>{"Ticket x1,000", "Cake x5"}));

    // Answering the first popup brings the second, and the stream must not complete until that one
    // is answered too.
    Ok(frames_[0]);
    RunFrames(2);
    ASSERT_EQ(frames_.size(), 2u);
    EXPECT_FALSE(completed_);
    auto& second = *dynamic_cast<Bonus::DistributionPanel*>(frames_[1].Get());
    EXPECT_EQ(second.Title()->text(), "Thanks");
    EXPECT_EQ(second.Body()->text(), "") << "a missing body is the empty text";
    EXPECT_EQ(RowTexts(second), (std::vector<std::string>{"Aki x1"}));

    // Completion and the removal of the modal window both follow the last OK.
    Ok(frames_[1]);
    RunFrames(2);
    EXPECT_TRUE(completed_);
    EXPECT_TRUE(engine::FindObjectsOfType<Dravo::URP::Window::ModalWindow>().empty());
}

TEST_F(LoginBonusTest, NothingToShowCompletesAtOnceWithoutAWindow) {
    Show(controller_->ShowDistributionDispAsObservable(Answer(R"("Distributions":[],"DistributionItems":[])")));
    EXPECT_TRUE(completed_);
    // Cleared because Show leaves the flag alone; otherwise the result of the first stream would
    // satisfy the check on the second.
    completed_ = false;
    Show(controller_->ShowLoginBonusAsObservable({}));
    EXPECT_TRUE(completed_);
    // A frame is run so that a popup or window arriving late would still be caught by the two
    // checks below.
    RunFrames(1);
    EXPECT_TRUE(frames_.empty());
    EXPECT_TRUE(engine::FindObjectsOfType<Dravo::URP::Window::ModalWindow>().empty());
}

TEST_F(LoginBonusTest, ARewardRowShowsItsKindAndLaterKindsOverwriteEarlierOnes) {
    struct Case {
        // JSON members spliced in after ID and PresentID. The reward ids a case does not name are
        // absent from the answer, not zero.
        const char* reward;
        std::string text;
        // Null means that the icon is expected to have no sprite.
        const char* icon;
        bool charaShown;
        // Null skips the picture check, which suits the cases where the character image is hidden.
        const char* chara;
    };
    // The still-voice captions follow CategoryID: 3 gives both words, 4 the still and 5 the voice,
    // each with the character's name in brackets. Category 2 gives no caption, so the text is "
    // x3" with the leading space kept, while the still icon and the character picture are still
    // set.
    const Case cases[] = {
        {R"("ItemID":2,"Value":12345)", "Cake x12,345", "item_002", false, nullptr},
        {R"("StaffID":7,"Value":2)", "Aki x2", "staff_002", false, nullptr},
        {R"("AvatarID":3,"Value":1)", "Maid x1", "avatar", true, "kuwabe_lina"},
        {R"("StillVoiceID":10,"Value":1)", "スチル&ボイス(Mito) x1", "still_voice", true, "sorane_mito"},
        {R"("StillVoiceID":11,"Value":1)", "スチル(Lina) x1", "still", true, "kuwabe_lina"},
        {R"("StillVoiceID":12,"Value":3)", "ボイス(Mito) x3", "voice", true, "sorane_mito"},
        {R"("StillVoiceID":13,"Value":3)", " x3", "still", true, "sorane_mito"},
        // The staff step runs after the item step and overwrites it.
        {R"("ItemID":1,"StaffID":7,"Value":4)", "Aki x4", "staff_002", false, nullptr},
        // A master record that is missing leaves what the template had; the row stays.
        {R"("ItemID":99,"Value":4)", "", nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh row, because a row keeps what an earlier reward wrote. The case
        // with item 99 depends on this: its empty text and missing icon are the untouched
        // template.
        auto& row = *engine::Instantiate(*engine::Resources::Current().Load(Login::DistributionItemListRowPath))
                         .GetComponent<Bonus::DistributionItemListRow>();
        RunFrames(1);
        const Net::LoginResponse answer = Answer(std::string(R"("DistributionItems":[{"ID":1,"PresentID":1,)") +
                                                 c.reward + "}]");
        // The reward is copied into its own shared pointer, so the row does not depend on the
        // answer, which goes out of scope with this pass of the loop.
        row.DistributionItemProperty.SetValueAndForceNotify(
            std::make_shared<const Selvora::VxModule::Database::DistributionItem>(answer.DistributionItems().at(0)));
        EXPECT_EQ(Text(row, "NameValue"), c.text) << c.reward;
        const auto& icon = row.transform().Find("Icon")->GetComponent<ui::Image>()->sprite();
        // A null sprite and a null expectation both turn into the empty string, so one comparison
        // covers cases with and without an icon.
        EXPECT_EQ(icon ? icon->name : "", c.icon ? c.icon : "") << c.reward;
        auto& chara = *row.transform().Find("CharaIcon");
        EXPECT_EQ(chara.gameObject().activeSelf(), c.charaShown) << c.reward;
        if (c.chara != nullptr) {
            const auto& picture = chara.GetComponent<ui::Image>()->sprite();
            EXPECT_EQ(picture ? picture->name : "", c.chara) << c.reward;
        }
    }
    // The log is read once after the loop; the case with ItemID 99 is the one that produces this
    // line.
    EXPECT_TRUE(LogContains("no master item 99"));
}

TEST_F(LoginBonusTest, TheCalendarGreysTheDaysBeforeTodayAndStampsTodayWithTheAnimation) {
    // Both records belong to bonus 1 and yield a single popup: one OK at the end completes the
    // stream. The expected days follow the record with LoginCount 5, not the one with 2.
    Show(controller_->ShowLoginBonusAsObservable(Answer(R"("UserLoginBonus":[
        {"LoginBonusID":1,"LoginBonusItemID":102,"LoginCount":2},
        {"LoginBonusID":1,"LoginBonusItemID":105,"LoginCount":5}])")
                                                     .UserLoginBonus));
    ASSERT_EQ(frames_.size(), 1u);
    auto& panel = *dynamic_cast<Bonus::LoginBonusPanel*>(frames_[0].Get());
    const auto rows = panel.GetComponentsInChildren<Bonus::LoginBonusRow>(true);
    // The row naming item 99 and the one whose bonus has no type are left out, logged.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(LogContains("Login bonus row 104 left out: no master item 99"));
    EXPECT_TRUE(LogContains("Login bonus row 108 left out: no master login bonus type 9"));
    // A staff day has no picture in the calendar, and is no fault of the master's.
    EXPECT_TRUE(LogContains("Login bonus row 109 left out: a staff reward, no item"));
    // Row 109 has a null ItemID. It must be recognised as a staff reward before an item lookup,
    // which would otherwise report item 0 as missing.
    EXPECT_FALSE(LogContains("no master item 0"));

    // The grey is read from the row and then used as the expected tint below. Its red channel is
    // pinned to 0x8A, 138 of 255 or about 0.541, and its alpha to fully opaque.
    const engine::Color grey = rows[0]->GrayScaleColor;
    EXPECT_NEAR(grey.r, 0x8A / 255.0, 1e-6);
    EXPECT_EQ(grey.a, 1);
    // Master positions 0 to 6 with position 3 left out; today is 5.
    const std::vector<std::string> days{"101日目", "102日目", "103日目", "105日目", "106日目", "107日目"};
    const std::vector<std::string> counts{"x10", "x20", "x30", "x50", "x60", "x70"};
    // Greyed means strictly before today, while stamped includes today, so the two tables differ
    // at index 4 alone. That index is row 106 at master position 5, because the row at position 3
    // is gone and later rows move up by one.
    const bool received[] = {true, true, true, true, false, false};
    const bool stamped[] = {true, true, true, true, true, false};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = *rows[i];
        EXPECT_EQ(Text(row, "Day"), days[i]) << i;
        EXPECT_EQ(Text(row, "Count"), counts[i]) << i;
        // The item picture and the day label must share one tint: grey for a received day and
        // white for today and later days.
        const auto tint = row.transform().Find("Item")->GetComponent<ui::Image>()->color();
        EXPECT_EQ(tint, received[i] ? grey : engine::Color::white()) << i;
        EXPECT_EQ(row.transform().Find("Day")->GetComponent<ui::RichText>()->color(),
                  received[i] ? grey : engine::Color::white())
            << i;
        EXPECT_EQ(row.transform().Find("GetImage")->gameObject().activeSelf(), stamped[i]) << i;
    }
    EXPECT_EQ(rows[0]->transform().Find("Item")->GetComponent<ui::Image>()->sprite()->name, "item_001");

    // Today's stamp (position 5) scales in from twice its size to its size over 2 s.
    auto& stamp = *rows[4]->transform().Find("GetImage");
    // No engine frame has run since the popup was requested, so this is the starting scale.
    EXPECT_EQ(stamp.localScale().x, 2.0f);
    EXPECT_EQ(rows[3]->transform().Find("GetImage")->localScale().x, 1.0f) << "a received day does not move";
    RunFor(1.0);
    // Halfway through, the scale is checked to lie strictly between its ends, which leaves the
    // easing curve open.
    EXPECT_GT(stamp.localScale().x, 1.0f);
    EXPECT_LT(stamp.localScale().x, 2.0f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(stamp.localScale().x, 1.0f) << "at 2 s exactly";

    Ok(frames_[0]);
    RunFrames(2);
    EXPECT_TRUE(completed_);
}

}  // namespace
}  // namespace Content::Shell
