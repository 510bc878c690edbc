/*
 * Checks which button a tap reaches while modal windows and overlays are open. A modal window
 * blocks what lies below with a guard canvas under its own transform, whereas an overlay above a
 * modal relies on the app-wide overlay guard, held under the overlay's handle guid. Opening,
 * reordering and closing take effect over frames, so the tests step with RunFrames between an
 * action and its check and send taps through the EventSystem made in SetUp.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/presentation/guard/InputGuard.h"
#include "framework/presentation/window/ModalWindow.h"
#include "framework/presentation/window/Overlay.h"
#include "platform/engine/objects/Objects.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/framework/presentation/PresentationFixture.h"

namespace qx::testing {
namespace {

using Strings = std::vector<std::string>;

class ModalWindowTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // Made after the base SetUp, so the object is created in a prepared fixture.
        events = engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    }
    URP::Guard::InputGuard& Guards() {
        return Dravo::Di::DiExtends::GetManager<URP::Guard::InputGuard>(*this);
    }
    // The screen's template must contain a child named Button, because the result of Find is used
    // without a null check.
    static engine::GameObject& ButtonOf(URP::Screen::ScreenPresenterBase& screen) {
        return screen.transform().Find("Button")->gameObject();
    }
    static std::int32_t OrderOf(const URP::Window::WindowPresenterBase& window) {
        return window.GetComponent<ui::Canvas>()->sortingOrder();
    }
    ui::EventSystem* events = nullptr;
};

TEST_F(ModalWindowTest, AModalWindowGuardsWhatLiesBelowFromItsFirstFrame) {
    auto& below = OpenWindow("Modeless", "Below");
    auto& lowerButton = ButtonOf(*OpenScreen(below, "LowButton"));
    RunFrames(1);
    // The reference cast throws std::bad_cast if the template's window is not a ModalWindow, which
    // ends the test here.
    auto& dialog = dynamic_cast<URP::Window::ModalWindow&>(OpenWindow("Dialog"));
    auto& ownButton = ButtonOf(*OpenScreen(dialog, "Button"));
    auto* guard = dialog.OverlayGuardService();
    ASSERT_NE(guard, nullptr);
    auto* panel = guard->OverlayCanvas()->GetComponent<ui::Image>();
    EXPECT_EQ(guard->OverlayCanvas()->transform().parent(), &dialog.transform());
    // Its screen moved in at once; the guard waits for the window's OnOpen on its first frame.
    EXPECT_FALSE(panel->enabled());
    RunFrames(1);
    EXPECT_TRUE(panel->enabled());
    const ui::TapResult own = events->Tap(ownButton);
    EXPECT_TRUE(own.reached()) << own.Describe();
    // Checking the blocker as well as the outcome matters: a tap stopped by some other object
    // would also count as blocked, but would not prove that the guard did it.
    const ui::TapResult blocked = events->Tap(lowerButton);
    EXPECT_EQ(blocked.outcome, ui::TapOutcome::Blocked) << blocked.Describe();
    EXPECT_EQ(blocked.blocker.Get(), &guard->OverlayCanvas()->gameObject());

    (void)dialog.CloseAsObservable();
    // The window and its guard are gone only after this frame, and then the lower button can be
    // tapped again.
    RunFrames(1);
    EXPECT_TRUE(events->Tap(lowerButton).reached());
}

TEST_F(ModalWindowTest, TheGuardOrderChangesOneFrameAfterSubscriptionWithinItsRange) {
    struct Case {
        std::int32_t asked;
        std::int32_t set;
    };
    // The order is clamped to 0..999: 1200 becomes 999, -5 becomes 0, and 500 is taken as it is.
    for (const Case c : {Case{1200, 999}, Case{-5, 0}, Case{500, 500}}) {
        auto& dialog = dynamic_cast<URP::Window::ModalWindow&>(OpenWindow("Dialog"));
        const std::int32_t before = OrderOf(dialog);
        bool done = false;
        auto s = dialog.ChangeGuardSOrderAsObservable(c.asked).Subscribe([](const rx::Unit&) {},
                                                                         [&] { done = true; });
        EXPECT_EQ(OrderOf(dialog), before) << c.asked;
        RunFrames(1);
        EXPECT_EQ(OrderOf(dialog), c.set) << c.asked;
        EXPECT_TRUE(done) << c.asked;
        (void)dialog.CloseAsObservable();
        // Lets the closed dialog be destroyed, so that the next case starts without it.
        RunFrames(1);
    }
}

TEST_F(ModalWindowTest, AnOverlayOverAModalBlocksTheModalButNotItself) {
    auto& dialog = OpenWindow("Dialog", "Dialog");
    auto& dialogButton = ButtonOf(*OpenScreen(dialog, "LowButton"));
    RunFrames(2);
    auto& overlay = OpenWindow("Overlay", "Overlay");
    auto& overlayButton = ButtonOf(*OpenScreen(overlay, "Button"));
    // The modal stack lists the topmost window first.
    EXPECT_EQ(Names(Presenter().ModalStack()), (Strings{"Overlay", "Dialog"}));
    RunFrames(1);
    // The app-wide panel at 200 is on; the overlay rises above it a frame into its OnOpen.
    EXPECT_TRUE(Guards().OverlayGuard().IsEnableProperty().Value());
    EXPECT_EQ(OrderOf(overlay), 0);
    RunFrames(1);
    // 201 is one above the app-wide panel's 200, so the overlay's button is reachable while the
    // dialog underneath is blocked by that panel.
    EXPECT_EQ(OrderOf(overlay), 201);
    EXPECT_TRUE(events->Tap(overlayButton).reached());
    const ui::TapResult blocked = events->Tap(dialogButton);
    EXPECT_EQ(blocked.blocker.Get(), &Guards().OverlayGuard().OverlayCanvas()->gameObject())
        << blocked.Describe();

    (void)overlay.CloseAsObservable();
    RunFrames(1);
    EXPECT_FALSE(Guards().OverlayGuard().IsEnableProperty().Value());
    EXPECT_TRUE(events->Tap(dialogButton).reached());
}

TEST_F(ModalWindowTest, AnOverlayMakesEveryOtherWindowOpenAFrameLater) {
    OpenWindow("Overlay", "Overlay");
    RunFrames(3);
    // Discards the overlay's own opening, so the checks below see only what the late window logs.
    Log().Take();
    OpenWindow("Modeless", "Late");
    RunFrames(1);
    // Without an overlay a window opens on its first frame. Here nothing is logged until the
    // second.
    EXPECT_EQ(Log().Take({"W.Open"}), Strings{});
    RunFrames(1);
    EXPECT_EQ(Log().Take({"W.Open"}), (Strings{"W.Open Late"}));
}

TEST_F(ModalWindowTest, AnOverlayShownAgainHoldsOnceAndReleasesAllWhenDestroyed) {
    auto& overlay = OpenWindow("Overlay", "Overlay");
    RunFrames(2);
    // Copied while the overlay is alive, because the key is still needed after its destruction.
    const std::string key = overlay.Handle().Guid();
    // Shown again twice: a window opened over it and destroyed makes it close in.
    for (int i = 0; i < 2; ++i) {
        auto& above = OpenWindow("Modal", "Above");
        RunFrames(2);
        engine::Destroy(&above.gameObject());
        RunFrames(2);
    }
    // Two entries prove that the overlay really was shown again in both passes. If each showing
    // added a hold, the single close below would leave the guard enabled.
    EXPECT_EQ(Log().Take({"W.CloseIn"}), (Strings{"W.CloseIn Overlay", "W.CloseIn Overlay"}));
    // The guard belongs to the manager and not to the overlay, so this reference stays valid after
    // the overlay is gone.
    auto& guard = Guards().OverlayGuard();
    (void)overlay.CloseAsObservable();
    RunFrames(1);
    EXPECT_FALSE(guard.IsEnableProperty().Value());
    // Nothing of the overlay's is left under its key: one more hold is released by one release.
    guard.GuardService().Guard(key).Detach();
    guard.GuardService().Unguard(key);
    EXPECT_FALSE(guard.IsEnableProperty().Value());
}

}  // namespace
}  // namespace qx::testing
