/*
 * Tests the life of a screen by the log lines its phases leave: moving in, being covered by a
 * newer screen, closing, and the return of the screen beneath. Most tests open a window, open
 * screens in it and compare the lines taken from the log, where order matters. Alongside the
 * phases they follow the CanControl flag, which is true only once the screen has finished coming
 * in and turns false when it is covered or starts to close.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "tests/framework/presentation/PresentationFixture.h"

namespace qx::testing {
namespace {

using Strings = std::vector<std::string>;
using URP::Screen::ScreenPresenterBase;

// The phases of the screens, with the control flag of A and B next to each line.
class ScreenPresenterBaseTest : public PresentationTest {
protected:
    // Subscribing delivers the current value at once. That is why "CanControl A true" ends the
    // first list, although Watch is called after the screen has opened.
    void Watch(ScreenPresenterBase& screen) {
        // The name is copied, so the callback does not need to touch the screen again, even when
        // the screen is being destroyed.
        const std::string name = screen.gameObject().name();
        watches_.Add(screen.CanControl().AsObservable().Subscribe(
            [this, name](bool value) { Log().Add("CanControl " + name + (value ? " true" : " false")); }));
    }
    // Passed to Take to choose the kinds of log lines compared, including the window's own lines,
    // which start with "W.".
    const Strings phases{"Initialize",       "MoveIn.Before", "MoveIn.After", "MoveIn.Complete",
                         "MoveOut",          "BackIn.Before", "BackIn.After", "BackIn.Complete",
                         "BackOut",          "Show",          "Close",        "Destroyed",
                         "CanControl",       "CloseSubject",  "W.WillChange", "W.DidChange",
                         "W.ScreenDestroyed"};
    // Keeps the subscriptions made during a test for as long as the fixture object lives.
    rx::CompositeDisposable watches_;
};

TEST_F(ScreenPresenterBaseTest, PushAndCloseRunThePhasesInOrder) {
    auto& window = OpenWindow("Modeless", "W");
    auto* a = OpenScreen(window, "A");
    Watch(*a);
    EXPECT_EQ(Log().Take(phases), (Strings{
                                      "Initialize A",
                                      "MoveIn.Before A",
                                      "W.WillChange W",
                                      "MoveIn.After A",
                                      "Show A",
                                      "MoveIn.Complete A",
                                      "W.DidChange W",
                                      "CanControl A true",
                                  }));

    auto* b = OpenScreen(window, "B");
    Watch(*b);
    // A moves out and loses control before B is even initialised, so the two are not in control
    // together. "Close A" here marks that A is covered, not that it ends: no "Destroyed A"
    // follows, and A comes back later.
    EXPECT_EQ(Log().Take(phases), (Strings{
                                      "MoveOut A",
                                      "Close A",
                                      "CanControl A false",
                                      "Initialize B",
                                      "MoveIn.Before B",
                                      "W.WillChange W",
                                      "MoveIn.After B",
                                      "Show B",
                                      "MoveIn.Complete B",
                                      "W.DidChange W",
                                      "CanControl B true",
                                  }));

    watches_.Add(
        b->CloseSubject().AsObservable().Subscribe([this](const rx::Unit&) { Log().Add("CloseSubject B"); }));
    // The handle can be asked whether the object still exists, which the raw pointer b cannot
    // tell.
    engine::Handle<ScreenPresenterBase> closing(b);
    // A close runs in two parts. The call itself takes control away and runs BackOut and Close;
    // destroying B and bringing A back wait until someone subscribes to the result.
    auto close = b->CloseAsObservable();
    EXPECT_EQ(Log().Take(phases), (Strings{"CanControl B false", "BackOut B", "Close B"}));
    close.Subscribe([](const rx::Unit&) {}).Detach();
    EXPECT_EQ(Log().Take(phases), (Strings{
                                      "Destroyed B",
                                      "W.ScreenDestroyed B",
                                      "BackIn.Before A",
                                      "W.WillChange W",
                                      "BackIn.After A",
                                      "Show A",
                                      "BackIn.Complete A",
                                      "W.DidChange W",
                                      "CanControl A true",
                                      "CloseSubject B",
                                  }));
    // "Destroyed B" has been logged by now, but the object itself lasts until the next frame.
    EXPECT_TRUE(closing);
    RunFrames(1);
    EXPECT_FALSE(closing);
}

TEST_F(ScreenPresenterBaseTest, AFreeScreenMovesInButNeverOutNorBack) {
    auto& window = OpenWindow("Modeless", "W");
    auto* free = OpenScreen(window, "Free");
    // No "W." line appears although phases asks for them: the window does not report a free screen
    // as a change of screen.
    EXPECT_EQ(Log().Take(phases), (Strings{"Initialize Free", "MoveIn.Before Free", "MoveIn.After Free",
                                           "Show Free", "MoveIn.Complete Free"}));
    EXPECT_TRUE(free->CanControl().Value());
    OpenScreen(window, "A");
    // Discards what opening A logged. The next list then shows that closing the free screen causes
    // no BackIn for A, which a stacked screen's close would do for the one beneath.
    Log().Take();
    Close(*free);
    EXPECT_EQ(Log().Take(phases), (Strings{"BackOut Free", "Destroyed Free"}));
    // No frame has run since the close, so the object behind free still exists and its flag can be
    // read.
    EXPECT_FALSE(free->CanControl().Value());
}

TEST_F(ScreenPresenterBaseTest, CanControlFollowsSlowPhases) {
    auto& window = OpenWindow("Modeless");
    // A show animation that takes a frame.
    auto slow = GetUi().ScreenEvent()->ScreenTrigger().OnShow().Recieve(
        [](const auto&) { return rx::TimerFrame(0).AsUnitObservable(); });
    auto* a = OpenScreen(window, "A");
    ASSERT_NE(a, nullptr);  // the open stream emits once initialised, before the show has ended
    // The timer fires on a later frame even with a count of 0, so the show phase is still open
    // here and control is withheld. One frame ends the show and grants it.
    EXPECT_FALSE(a->CanControl().Value());
    RunFrames(1);
    EXPECT_TRUE(a->CanControl().Value());
}

TEST_F(ScreenPresenterBaseTest, SettingUpAnInitialisedScreenPublishesNothing) {
    auto& window = OpenWindow("Modeless");
    auto* a = OpenScreen(window, "A");
    Log().Take();
    int units = 0;
    bool completed = false;
    a->SetupAsObservable().Subscribe([&](const rx::Unit&) { ++units; }, [&] { completed = true; }).Detach();
    // A repeated setup must still answer its subscriber, with one unit and a completion, but must
    // not run the phases again; hence the empty log.
    EXPECT_EQ(units, 1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Log().Take().empty());
}

TEST_F(ScreenPresenterBaseTest, ACloseLeftUnsubscribedLeavesTheScreenOutOfControl) {
    auto& window = OpenWindow("Modeless");
    auto* a = OpenScreen(window, "A");
    (void)a->CloseAsObservable();
    RunFrames(2);
    EXPECT_FALSE(a->CanControl().Value());
    // Two frames change nothing without a subscriber: the screen is not destroyed, the window
    // still names it as active, and it stays out of control.
    EXPECT_EQ(window.ActiveScreen(), a);
    EXPECT_EQ(Log().Take({"Destroyed"}), Strings{});
}

TEST_F(ScreenPresenterBaseTest, AModalScreenEndsItsDisposablesWithItsObject) {
    struct Case {
        const char* name;
        // True closes the screen itself, false closes the window around it.
        bool byClose;
    };
    for (const Case& c : {Case{"closed", true}, Case{"with its window", false}}) {
        auto& window = OpenWindow("Modal");
        auto* screen = OpenScreen(window, "Dialog");
        auto* dialog = dynamic_cast<URP::Screen::ModalScreen*>(screen);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(&dialog->SceneObject(), &screen->gameObject());
        bool ended = false;
        // Sets ended when the dialog disposes what was handed to it, which makes the otherwise
        // silent cleanup visible.
        dialog->Disposables().Add(rx::Disposable::Create([&] { ended = true; }));
        int closed = 0;
        auto s = dialog->CloseSubject().AsObservable().Subscribe([&](const rx::Unit&) { ++closed; });
        if (c.byClose) {
            Close(*screen);
        } else {
            (void)window.CloseAsObservable();
        }
        // The window's close is left unsubscribed in the second case and must still end the
        // dialog's disposables within this frame.
        RunFrames(1);
        EXPECT_TRUE(ended) << c.name;
        // CloseSubject reports the screen's own close only: once in the first case, not at all
        // when the screen goes with its window.
        EXPECT_EQ(closed, c.byClose ? 1 : 0) << c.name;
    }
}

TEST_F(ScreenPresenterBaseTest, TheHandleIsTheScreenObjectsNameAndId) {
    auto& window = OpenWindow("Modeless");
    auto* a = OpenScreen(window, "A");
    EXPECT_EQ(a->gameObject().name(), "A");
    // The instance id is part of the handle, so two screens that are both named "A" do not share
    // one.
    EXPECT_EQ(a->Handle(), URP::Ui::StackHandle("A", a->gameObject().GetInstanceID()));
}

}  // namespace
}  // namespace qx::testing
