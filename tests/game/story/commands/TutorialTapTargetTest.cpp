/*
 * Plays TapTarget rows against a small canvas and checks how a named target is opened for a tap
 * and how its wait ends. The fixture makes the objects the command looks for. For a button, the
 * played row turns the other graphics off, puts a pointer on the target and switches the input
 * object off until the tap or a later follow-up. The counters content and screen show which of a
 * button's two listeners ran. The command finds targets by repeated checks, so tests step a few
 * frames between playing a row and looking for the pointer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "game/story/commands/ScenarioCommandTutorialTapTarget.h"
#include "game/kit/faces/TutorialTargets.h"
#include "game/data/utility/NuvelaEvent.h"
#include "game/kit/scenario/ScenarioManager.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/TapResult.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "tests/game/story/commands/ClubCommandFixture.h"

namespace Selvora::Scripts::Scenario {
namespace {

using Command = ScenarioCommandTutorialTapTarget;
// The log message says that the named sound effect, here Ok, does not exist. A line containing it
// is taken as proof that the command asked for the sound, so OkCount counts such lines.
constexpr const char* OkPlayed = "指定されたSEがありませんOk";

// A screen of a canvas at (1000, 2000) with a cover image, the scenario's input object and the
// scenario UI object at (300, 400); the registrar has a pointer template. Buttons are made per
// test, each with a listener of the content and one added by the screen while it runs.
class TutorialTapTargetTest : public Testing::ClubCommandTest {
protected:
    void SetUp() override {
        ClubCommandTest::SetUp();
        manager->_tutorialTapTarget = std::make_shared<const engine::Template>(
            "UI/TapTarget", [](engine::GameObject& root) { root.AddComponent<ui::RectTransform>(); });
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
        canvas->AddComponent<ui::GraphicRaycaster>();
        canvas->AddComponent<ui::RectTransform>()->SetSizeDelta({4000, 6000});
        // Off the origin, so local and world coordinates differ: a button at local (100, 200) is
        // at world (1100, 2200). A pointer placed with the wrong kind of coordinates fails the
        // position checks.
        canvas->transform().SetPosition({1000, 2000, 0});
        // Belongs to no target, so it has to stop taking taps while a button is open.
        Child(*canvas, "Cover", {10, 10}).AddComponent<ui::Image>();
        input = &engine::GameObject::Create("InputManager");
        scenarioUi = &engine::GameObject::Create("ScenarioUi");
        scenarioUi->transform().SetPosition({300, 400, 0});
        // Gives the command the object that some pointers are moved under. TearDown takes it out
        // again before the base teardown.
        Dravo::Di::DiExtends::GetManager<ScenarioManager>(nullptr).GetScenarioEngine().SetScenarioComponent(
            std::make_shared<ScenarioComponent>(nullptr, nullptr, nullptr, nullptr, scenarioUi));
    }
    void TearDown() override {
        Dravo::Di::DiExtends::GetManager<ScenarioManager>(nullptr).GetScenarioEngine().SetScenarioComponent(nullptr);
        ClubCommandTest::TearDown();
    }

    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
        engine::GameObject& child = engine::GameObject::Create(name, &parent.transform());
        child.AddComponent<ui::RectTransform>()->SetSizeDelta(size);
        return child;
    }
    // A button at (100, 200) on the canvas whose two listeners count into `content` and `screen`.
    ui::Button* MakeButton(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = Child(parent != nullptr ? *parent : *canvas, name, {300, 100});
        object.transform().SetLocalPosition({100, 200, 0});
        object.AddComponent<ui::Image>();
        // The caption gives a button a second graphic, so an open button alone counts 2 in
        // Touchable().
        Child(object, "Caption", {100, 50}).AddComponent<ui::Image>();
        auto* button = object.AddComponent<ui::Button>();
        // The persistent listener must survive in all cases; the runtime one added next is what a
        // target with `escape` takes off.
        button->onClick().AddPersistentListener([this] { ++content; });
        button->onClick().AddListener([this] { ++screen; });
        return button;
    }
    // The text row behind the target appears once the scenario goes on, which is what
    // Shown("after") looks for.
    void PlayTarget(const std::string& target) { Play("TapTarget\t" + target + "\nText\t\t\t\tafter\n"); }
    static engine::GameObject* Pointer() { return engine::GameObject::Find("TapTarget"); }
    static int Touchable() {
        int count = 0;
        for (ui::Graphic* graphic : engine::FindObjectsOfType<ui::Graphic>()) count += graphic->raycastTarget();
        return count;
    }
    int OkCount() const {
        int count = 0;
        for (const auto& line : LogLines()) count += line.Text.find(OkPlayed) != std::string::npos;
        return count;
    }
    bool Waiting() { return play->IsWaitingCustomInput(); }

    engine::GameObject* canvas = nullptr;
    engine::GameObject* input = nullptr;
    engine::GameObject* scenarioUi = nullptr;
    int content = 0;
    int screen = 0;
};

// The expectations for one target name. `object` is the scene object the command has to find for
// it; it can differ from the target name, and several targets can share one.
struct OpenCase {
    const char* target;
    const char* object;
    // The screen's runtime listener is removed, so a tap no longer runs the screen's own handling.
    bool escape;
    // The pointer ends up under the scenario UI instead of under the button, and the offset counts
    // twice.
    bool reset;
    // True keeps the pointer's y scale at 0.75; false mirrors it to -0.75.
    bool upper;
    float offsetY;
    // False where the wait lasts beyond the tap, such as for a delay or until something appears on
    // the screen.
    bool endsAtTap;
};

class TutorialTapTargetOpens : public TutorialTapTargetTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(TutorialTapTargetOpens, TheTargetIsOpenedWithItsPointerAndItsTapDoesWhatTheRowSays) {
    const OpenCase& c = GetParam();
    // A second button whose graphics must be closed. The scene has five graphics, one of the cover
    // and two per button, and just the target's two stay touchable.
    MakeButton("Other");
    ui::Button* button = MakeButton(c.object);
    PlayTarget(c.target);
    Step(6);
    ASSERT_NE(Pointer(), nullptr);
    engine::Transform& pointer = Pointer()->transform();
    const engine::Vector3 world = pointer.position();
    // With reset the offset is doubled. For FellowButton the button is at world y 2200 and the
    // offset is -72, so the pointer is due at 2200 - 144 = 2056; ResultBackButton with 30 gives
    // 2260.
    const engine::Vector3 expected = button->transform().position() + engine::Vector3{0, c.reset ? 2 * c.offsetY : c.offsetY, 0};
    EXPECT_FLOAT_EQ(world.x, expected.x);
    EXPECT_FLOAT_EQ(world.y, expected.y);
    EXPECT_EQ(pointer.parent(), c.reset ? &scenarioUi->transform() : &button->transform());
    EXPECT_FLOAT_EQ(pointer.localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(pointer.localScale().y, c.upper ? 0.75f : -0.75f);
    EXPECT_FALSE(input->activeSelf());
    EXPECT_EQ(Touchable(), 2) << "the button's own graphics only";
    EXPECT_TRUE(button->GetComponent<ui::Image>()->raycastTarget());
    EXPECT_EQ(button->onClick().persistentEventCount(), 1);
    EXPECT_TRUE(Waiting());

    Tap(button);
    Step(2);
    EXPECT_EQ(Pointer(), nullptr);
    // The call's confirmation holds the input off until the call shows its frames, the costume's
    // make button until the detail has gone (its first check is 0.1 s away).
    const std::string target = c.target;
    EXPECT_EQ(input->activeSelf(), target != "DoCalling" && target != "AvatarCreate");
    EXPECT_EQ(OkCount(), 1);
    EXPECT_EQ(content, 1) << "the content's listener stays";
    EXPECT_EQ(screen, c.escape ? 0 : 1) << "the screen's own handling";
    EXPECT_EQ(Shown("after"), c.endsAtTap) << "the scenario goes on at the tap";
}

// The lambda at the end names the tests after the target, so targets must be unique here and made
// of letters and digits. Objects may repeat: BackButton serves three rows.
INSTANTIATE_TEST_SUITE_P(
    Targets, TutorialTapTargetOpens,
    ::testing::Values(OpenCase{"FellowButton", "FellowButton", true, true, true, -72, true},
                      OpenCase{"AtelierButton", "AtelierButton", true, true, true, -72, true},
                      OpenCase{"PatrolButton", "PatrolButton", true, true, true, -72, true},
                      OpenCase{"WorkButton", "WorkButton", true, true, true, -72, true},
                      OpenCase{"PuzzleButton", "PuzzleButton", true, true, true, -72, true},
                      OpenCase{"CosBaseButton", "CosBaseButton", true, true, true, -72, true},
                      OpenCase{"BackButton", "BackButton", true, true, false, 0, true},
                      OpenCase{"ResultBackButton", "BackButton", true, true, false, 30, true},
                      OpenCase{"DoCalling", "Button_Yes", false, false, true, 0, false},
                      OpenCase{"AvatarCreate", "btnDone", false, false, true, 0, false},
                      OpenCase{"GotoMission", "btnEnter", false, true, true, 0, false},
                      OpenCase{"EnterCosBase", "btnEnter", false, true, true, 0, false},
                      OpenCase{"LevelUpStaff", "IconButton", false, true, true, 0, false},
                      OpenCase{"LevelUp", "btnLevelUP", false, true, true, 0, false},
                      OpenCase{"DoLevelUp", "BackButton", false, true, false, 0, false}),
    [](const auto& info) { return std::string(info.param.target); });

TEST_F(TutorialTapTargetTest, TheFirstCheckComesAfterATenthOfASecondAndAButtonWaitsToBeInteractable) {
    ui::Button* button = MakeButton("WorkButton");
    // Blocked during the delay and freed just before the frame of the first check. Finding it then
    // shows that the state is read at the check, not when the row starts.
    button->SetInteractable(false);
    PlayTarget("WorkButton");
    const double start = GetEngine().clock().Time;
    const auto& clock = GetEngine().clock();
    while (clock.Time + clock.DeltaTime < start + 0.1 - 1e-9) Step(1);
    button->SetInteractable(true);
    EXPECT_EQ(Pointer(), nullptr);
    Step(1);
    EXPECT_NE(Pointer(), nullptr) << "found at the first check";

    // Not interactable: never opened until it becomes so.
    engine::Destroy(Pointer());
    Tap(button);
    Step(2);
    ASSERT_FALSE(Waiting());
    ui::Button* back = MakeButton("BackButton");
    back->SetInteractable(false);
    PlayTarget("BackButton");
    // Long enough for many checks, and each must pass over the blocked button without giving up
    // the wait.
    Step(60);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_TRUE(Waiting());
    back->SetInteractable(true);
    Step(6);
    EXPECT_NE(Pointer(), nullptr);
}

TEST_F(TutorialTapTargetTest, TheAfterTapWaitsOfTheFollowUpTargets) {
    ui::Button* enter = MakeButton("btnEnter");
    PlayTarget("GotoMission");
    Step(6);
    Tap(enter);
    // The 1 s delay counts from here. The loop stops at about 0.95 s, where the wait must still
    // hold, and three more frames carry the clock past the end.
    const double tapped = GetEngine().clock().Time;
    while (GetEngine().clock().Time < tapped + 0.95) Step(1);
    EXPECT_TRUE(Waiting());
    Step(3);
    EXPECT_FALSE(Waiting()) << "1 s after the tap";

    ui::Button* yes = MakeButton("Button_Yes");
    PlayTarget("DoCalling");
    Step(6);
    Tap(yes);
    // The wait now depends on two frames appearing. With ItemTimerFrame alone it must go on; once
    // NormalFrame is there too, the input comes back and the wait ends.
    Step(10);
    EXPECT_FALSE(input->activeSelf());
    Child(*canvas, "ItemTimerFrame", {1, 1});
    Step(6);
    EXPECT_TRUE(Waiting());
    Child(*canvas, "NormalFrame", {1, 1});
    Step(6);
    EXPECT_TRUE(input->activeSelf());
    EXPECT_FALSE(Waiting());
}

TEST_F(TutorialTapTargetTest, EnterCosBaseClearsTheScenarioAndNeverEndsTheWait) {
    ui::Button* enter = MakeButton("btnEnter");
    PlayTarget("EnterCosBase");
    Step(6);
    Tap(enter);
    Step(3);
    EXPECT_EQ(screen, 1) << "the button's own handling goes on";
    EXPECT_FALSE(Shown("after"));
    // Either outcome is accepted, an ended scenario or an ended wait. What counts is that the text
    // row stays unseen, which is checked again after 30 more frames.
    EXPECT_TRUE(play->IsEndScenario() || !Waiting());
    Step(30);
    EXPECT_FALSE(Shown("after"));
}

struct FooterCase {
    const char* target;
    const char* tab;
};

class TutorialTapTargetFooter : public TutorialTapTargetTest, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(TutorialTapTargetFooter, ATabIsPointedAtAndItsSwitchOnlyEndsTheWait) {
    auto* group = canvas->AddComponent<ui::ToggleGroup>();
    std::vector<ui::Toggle*> toggles;
    int moves = 0;
    for (const char* name : {"Home", "Akiba"}) {
        engine::GameObject& tab = Child(*canvas, name, {300, 100});
        // The list is empty just for the first tab, which puts Home at x -200 and Akiba at 200.
        tab.GetComponent<ui::RectTransform>()->SetAnchoredPosition({toggles.empty() ? -200.0f : 200.0f, -300});
        // The toggle sits on a child of the tab, while the pointer must be attached to the tab
        // itself; the check on the parent's name tells the two apart.
        engine::GameObject& inner = Child(tab, "Toggle", {300, 100});
        inner.AddComponent<ui::Image>();
        auto* toggle = inner.AddComponent<ui::Toggle>();
        toggle->SetGroup(group);
        // Adds 1 for a switch on and 0 for a switch off, so it counts how often the footer would
        // have changed the screen.
        toggle->onValueChanged().AddListener([&moves](bool on) { moves += on; });
        toggles.push_back(toggle);
    }
    const bool home = std::string(GetParam().tab) == "Home";
    toggles[home ? 1 : 0]->SetIsOnWithoutNotify(true);  // on the other tab's screen
    PlayTarget(GetParam().target);
    Step(6);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(Pointer()->transform().parent()->gameObject().name(), GetParam().tab);
    EXPECT_FLOAT_EQ(Pointer()->transform().localPosition().y, 200);
    EXPECT_FLOAT_EQ(Pointer()->transform().localScale().y, -0.75f);
    ui::Toggle* target = toggles[home ? 0 : 1];
    EXPECT_TRUE(target->GetComponent<ui::Image>()->raycastTarget());
    EXPECT_FALSE(input->activeSelf());
    // Goes through the event system instead of setting the toggle, so the tab must really be
    // reachable by a tap while it is the open target.
    const ui::TapResult tapped = ui::EventSystem::current()->Tap(target->gameObject());
    EXPECT_TRUE(tapped.reached()) << tapped.Describe();
    Step(2);
    EXPECT_TRUE(target->isOn());
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_TRUE(input->activeSelf());
    EXPECT_EQ(OkCount(), 1);
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(moves, 0) << "the footer's own move was taken off";
}

INSTANTIATE_TEST_SUITE_P(Tabs, TutorialTapTargetFooter,
                         ::testing::Values(FooterCase{"FooterAkiba", "Akiba"}, FooterCase{"FooterHome", "Home"}),
                         [](const auto& info) { return std::string(info.param.tab); });

TEST_F(TutorialTapTargetTest, FooterHomeWithTheHomeTabOnEndsAtOnceWithOk) {
    engine::GameObject& tab = Child(*canvas, "Home", {300, 100});
    auto* toggle = tab.AddComponent<ui::Toggle>();
    // With the tab already on there is nothing to tap, so the row must finish by itself, without a
    // pointer and with the input left on.
    toggle->SetIsOnWithoutNotify(true);
    PlayTarget("FooterHome");
    Step(6);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_EQ(OkCount(), 1);
    EXPECT_TRUE(input->activeSelf());
    EXPECT_FALSE(Waiting());
}

// A mission row that is open while its cover is hidden.
class Row : public engine::Component, public ITutorialOpenRow {
public:
    bool IsOpen() const override { return open; }
    bool open = false;
};

TEST_F(TutorialTapTargetTest, TheMissionRewardPointsUnderTheOpenRowAndEndsOnceTheListIsRebuilt) {
    canvas->AddComponent<ui::ScrollRect>();
    std::vector<ui::Button*> receipts;
    // Three rows with identical names, of which the middle one is open. Taking the first match by
    // name would put the pointer on receipts[0].
    for (bool open : {false, true, false}) {
        engine::GameObject& row = Child(*canvas, "OrderMissionRow", {300, 100});
        row.AddComponent<Row>()->open = open;
        receipts.push_back(MakeButton("ReceiptButton", &row));
    }
    PlayTarget("GetMissionReward");
    Step(6);
    ASSERT_NE(Pointer(), nullptr);
    // Scrolling is locked, so the row cannot slide away from a pointer that hangs under the
    // scenario UI and not in the list.
    EXPECT_FALSE(canvas->GetComponent<ui::ScrollRect>()->vertical());
    EXPECT_EQ(Pointer()->transform().parent(), &scenarioUi->transform());
    EXPECT_FLOAT_EQ(Pointer()->transform().position().y, receipts[1]->transform().position().y - 100);
    EXPECT_FALSE(receipts[0]->GetComponent<ui::Image>()->raycastTarget());
    EXPECT_TRUE(receipts[1]->GetComponent<ui::Image>()->raycastTarget());
    Tap(receipts[1]);
    Step(6);
    EXPECT_EQ(screen, 1) << "the receipt is sent";
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_TRUE(Waiting()) << "until the list is rebuilt";
    // Destroying the tapped row stands for the rebuild of the list; its disappearance is what ends
    // the wait.
    engine::Destroy(&receipts[1]->transform().parent()->gameObject());
    Step(6);
    EXPECT_FALSE(Waiting());
}

// The town screen's menus, through the interface the story declares.
class Town : public engine::Component, public ITutorialMenus {
public:
    void ShowMenus() override { ++shown; }
    int shown = 0;
};

TEST_F(TutorialTapTargetTest, TargetsThatEndWithoutATap) {
    auto* town = engine::GameObject::Create("AkibaScene").AddComponent<Town>();
    PlayTarget("OpenAkibaMenus");
    // Checked before further frames are stepped: the menus must have been shown once by the time
    // Play returns.
    EXPECT_EQ(town->shown, 1);
    Step(2);
    EXPECT_FALSE(Waiting());

    // This target and the next switch the same flag, first on and then off. The order matters,
    // since without the first the check for false would prove nothing.
    PlayTarget("PuzzlePiceses");
    Step(2);
    EXPECT_TRUE(Utility::NuvelaEvent::WaitEvent().Value());
    EXPECT_FALSE(Waiting());
    PlayTarget("DoPlatyPuzzle");
    Step(2);
    EXPECT_FALSE(Utility::NuvelaEvent::WaitEvent().Value());
    EXPECT_FALSE(Waiting());

    // "backbutton" differs from the target BackButton only in case, so target names have to be
    // matched case-sensitively.
    for (const char* unknown : {"NoSuchTarget", "backbutton", ""}) {
        // Emptied for each name, so a message left by the previous one cannot satisfy the check.
        ClearLog();
        PlayTarget(unknown);
        Step(2);
        EXPECT_FALSE(Waiting()) << unknown;
        EXPECT_TRUE(LogContains("is no tap target")) << unknown;
    }
}

}  // namespace
}  // namespace Selvora::Scripts::Scenario
