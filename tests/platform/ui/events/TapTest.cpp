/*
 * Checks what a tap reports and what it does: the outcome, the object hit, the blocker and the
 * clicks. The fixture puts a counting button on a canvas of order 0, and the tests then cover it,
 * disable it, hide it or clip it. A tap aimed at an object can be told that the object is blocked
 * or not shown, while a tap at a point knows no target and reports what it finds there. The click
 * counters confirm that the outcome matches what really happened.
 */
#include <gtest/gtest.h>

#include "platform/engine/device/Input.h"
#include "tests/platform/ui/UiFixture.h"

namespace qx::testing {
namespace {

class TapTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::Canvas& canvas = MakeCanvas("Below", 0);
        target = &MakeButton("Target", canvas, {100, 100, 200, 100});
        target->onClick().AddListener([this] { ++clicks; });
    }

    ui::Button* target = nullptr;
    int clicks = 0;
};

// One row of the table: three switches on the cover or its canvas, and the outcome expected for a
// tap on the button below.
struct CoverCase {
    const char* name;
    bool raycastTarget;
    bool groupBlocks;
    bool raycasterOn;
    ui::TapOutcome expected;
};

class TapThroughCoverTest : public TapTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(TapThroughCoverTest, AHigherCanvasCoverBlocksOrLetsTheFingerThrough) {
    const CoverCase& c = GetParam();
    // Order 10 against the button's 0 puts the cover in front.
    ui::Canvas& upper = MakeCanvas("Upper", 10);
    auto& cover = MakeImage("Cover", upper, {0, 0, 1080, 1920});
    cover.SetColor(engine::Color::clear());  // a clear panel catches fingers all the same
    cover.SetRaycastTarget(c.raycastTarget);
    cover.gameObject().AddComponent<ui::CanvasGroup>()->SetBlocksRaycasts(c.groupBlocks);
    upper.GetComponent<ui::GraphicRaycaster>()->SetEnabled(c.raycasterOn);

    // A probe tells the same outcome and puts no finger down.
    EXPECT_EQ(events->Probe(target->gameObject()).outcome, c.expected);
    EXPECT_EQ(clicks, 0);
    const ui::TapResult result = events->Tap(target->gameObject());
    EXPECT_EQ(result.outcome, c.expected) << result.Describe();
    if (c.expected == ui::TapOutcome::Blocked) {
        EXPECT_EQ(result.blocker.Get(), &cover.gameObject());
        EXPECT_EQ(result.Describe(), "blocked by 'Cover'");
        EXPECT_EQ(clicks, 0);
    } else {
        EXPECT_EQ(result.clicked.Get(), &target->gameObject());
        EXPECT_EQ(clicks, 1);
    }
}

// The first row has everything on and blocks; each of the others switches off one thing, and that
// alone lets the finger through. The names become parts of the test names, so they must be unique
// and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Covers, TapThroughCoverTest,
    ::testing::Values(CoverCase{"RaycastTargetOn", true, true, true, ui::TapOutcome::Blocked},
                      CoverCase{"RaycastTargetOff", false, true, true, ui::TapOutcome::Reached},
                      CoverCase{"GroupLetsRaycastsThrough", true, false, true, ui::TapOutcome::Reached},
                      CoverCase{"RaycasterSwitchedOff", true, true, false, ui::TapOutcome::Reached}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapTest, ALowerSortingOrderStaysBelowWhateverTheSceneOrder) {
    // Made after the button's canvas and as large as the screen, it would cover the button if
    // creation order counted; -5 keeps it below.
    ui::Canvas& lower = MakeCanvas("Lower", -5);
    MakeImage("Underlay", lower, {0, 0, 1080, 1920});
    EXPECT_TRUE(events->Tap(target->gameObject()).reached());

    // Within one canvas the later sibling lies on top.
    auto& sibling = MakeImage("Sibling", *target->GetComponent<ui::Image>()->canvas(), {150, 120, 50, 50});
    // The point (160, 130) lies in both the sibling, x 150..200 and y 120..170, and the button.
    // The sibling is hit and has no handler, and the finger is not passed on to the button
    // beneath, so clicks stays at 1 from the first tap.
    const ui::TapResult result = events->Tap(engine::Vector2{160, 130});
    EXPECT_EQ(result.hit.Get(), &sibling.gameObject());
    EXPECT_EQ(result.outcome, ui::TapOutcome::Unhandled);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TapTest, ANonInteractableButtonCoversWhatIsBelowAndClicksNothing) {
    ui::Canvas& upper = MakeCanvas("Upper", 10);
    // Covers exactly the rectangle of Target, on a higher canvas.
    ui::Button& disabled = MakeButton("Disabled", upper, {100, 100, 200, 100});
    int disabledClicks = 0;
    disabled.onClick().AddListener([&] { ++disabledClicks; });
    disabled.SetInteractable(false);

    ui::TapResult result = events->Tap(disabled.gameObject());
    EXPECT_EQ(result.outcome, ui::TapOutcome::NotInteractable);
    EXPECT_EQ(result.blocker.Get(), &disabled.gameObject());
    EXPECT_FALSE(result.clicked);
    EXPECT_EQ(disabledClicks, 0);
    // A button that takes no clicks still stops the finger, so the one below reports Blocked.
    EXPECT_EQ(events->Tap(target->gameObject()).outcome, ui::TapOutcome::Blocked);
    EXPECT_EQ(clicks, 0);

    // The same through a canvas group that is not interactable.
    disabled.SetInteractable(true);
    // The button's own flag is on again, so the group alone holds back the click.
    disabled.gameObject().AddComponent<ui::CanvasGroup>()->SetInteractable(false);
    result = events->Tap(disabled.gameObject());
    EXPECT_EQ(result.outcome, ui::TapOutcome::NotInteractable);
    EXPECT_EQ(disabledClicks, 0);
}

TEST_F(TapTest, ATargetThatIsNotShownGetsNoFinger) {
    ui::Button& off =
        MakeButton("OffScreen", *target->GetComponent<ui::Image>()->canvas(), {2000, 100, 100, 100});
    EXPECT_EQ(events->Tap(off.gameObject()).outcome, ui::TapOutcome::NotShown);
    target->gameObject().SetActive(false);
    EXPECT_EQ(events->Tap(target->gameObject()).outcome, ui::TapOutcome::NotShown);
    auto& loose = engine::GameObject::Create("NoCanvas");
    EXPECT_EQ(events->Tap(loose).outcome, ui::TapOutcome::NotShown);
    // The spot where the hidden button was. A tap at a point expects no object, so finding nothing
    // is Missed and not NotShown.
    EXPECT_EQ(events->Tap(engine::Vector2{150, 150}).outcome, ui::TapOutcome::Missed);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TapTest, AMaskKeepsFingersOffWhatItClipsAway) {
    ui::Canvas& canvas = MakeCanvas("Scroll", 1);
    auto& viewport = engine::GameObject::Create("Viewport", &canvas.transform());
    Place(viewport, {500, 500, 300, 300});
    viewport.AddComponent<ui::Mask>();
    // Rows are placed inside the viewport's rectangle: one inside, one below its edge.
    ui::Button& shown = MakeButton("Shown", viewport, {0, 100, 300, 100});
    // The viewport spans y 500 to 800, so this row lies at 350..450, wholly below it. It is on the
    // screen but clipped, and its tap counts as Missed.
    ui::Button& clipped = MakeButton("Clipped", viewport, {0, -150, 300, 100});
    EXPECT_TRUE(events->Tap(shown.gameObject()).reached());
    EXPECT_EQ(events->Tap(clipped.gameObject()).outcome, ui::TapOutcome::Missed);
}

TEST_F(TapTest, ATapTouchesOnlyWhileItsFingerIsDownAndSelectsWhatItPresses) {
    auto& input = engine::Input::Current();
    // -1 tells a listener that never ran apart from one that saw no touches.
    int touchesSeen = -1;
    target->onClick().AddListener([&] { touchesSeen = input.touchCount(); });
    EXPECT_TRUE(events->Tap(target->gameObject()).reached());
    // The click is raised while the finger still counts as a touch; by the time Tap returns, the
    // touch is gone.
    EXPECT_EQ(touchesSeen, 1);
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(events->currentSelectedGameObject(), &target->gameObject());
    EXPECT_TRUE(events->IsPointerOverGameObject());

    events->Tap(engine::Vector2{900, 1800});
    // A tap on empty screen also clears the selection.
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(events->IsPointerOverGameObject());

    // A held finger is seen by the engine's per-frame mouse state.
    events->PointerDown({150, 150});
    RunFrames(1);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    events->PointerUp({150, 150});
    RunFrames(1);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    // One click from the tap and one from the press and release by hand; the tap on empty space
    // adds none.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace qx::testing
