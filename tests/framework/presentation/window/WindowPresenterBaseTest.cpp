/*
 * Covers a window's life and its stack of screens: waking, opening, pushing, queuing, backing in,
 * closing and failing. A push moves the current top out, waits for that to finish and then makes
 * the new screen; closing a stacked screen backs the remaining top in, or reports the window
 * empty. Screens of the free type stay outside the stack. The tests read the order of steps from
 * the fixture's Log, whose Take returns and removes the entries of the named events, so it is
 * often called once beforehand to drop earlier ones.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "framework/presentation/window/ScreenTemplateMissingException.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/Objects.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Throw.h"
#include "platform/rx/observables/TimerFrame.h"
#include "platform/rx/operators/AsUnitObservable.h"
#include "tests/framework/presentation/PresentationFixture.h"

namespace qx::testing {
namespace {

using Strings = std::vector<std::string>;
using URP::Screen::ScreenPresenterBase;

class WindowPresenterBaseTest : public PresentationTest {
protected:
    // Gives a readable placeholder for an empty stack, so a failed comparison prints a name
    // instead of dereferencing null.
    static std::string ActiveName(const URP::Window::WindowPresenterBase& window) {
        auto* screen = window.ActiveScreen();
        return screen ? screen->gameObject().name() : "<none>";
    }
};

TEST_F(WindowPresenterBaseTest, AWindowWakesAtOnceAndOpensOnItsFirstFrame) {
    auto& window = OpenWindow("Modeless");
    EXPECT_EQ(window.gameObject().name(), "Modeless");
    // The object already has its name, but the window's handle is filled in only on its first
    // frame. Code that uses the handle as a key has to wait for that frame.
    EXPECT_TRUE(window.Handle().TemplateName().empty());
    EXPECT_TRUE(Log().Take({"W.Open"}).empty());
    RunFrames(1);
    EXPECT_EQ(window.Handle(), URP::Ui::StackHandle("Modeless", window.gameObject().GetInstanceID()));
    EXPECT_EQ(Log().Take({"W.Open"}), (Strings{"W.Open Modeless"}));
}

TEST_F(WindowPresenterBaseTest, PushingMovesTheTopOutBeforeTheNewScreenIsMade) {
    auto& window = OpenWindow("Modeless");
    auto* a = OpenScreen(window, "A");
    ASSERT_NE(a, nullptr);
    // The first screen finds an empty stack, so there is nothing to move out and only its own
    // initialization is logged.
    EXPECT_TRUE(Log().Take({"MoveOut", "Initialize"}) == (Strings{"Initialize A"}));
    EXPECT_EQ(a->transform().parent(), &window.transform());

    auto* b = OpenScreen(window, "B");
    ASSERT_NE(b, nullptr);
    // The order is the point here: A has moved out before B is initialized, so the two never take
    // these steps the other way round.
    EXPECT_EQ(Log().Take({"MoveOut", "Initialize"}), (Strings{"MoveOut A", "Initialize B"}));
    EXPECT_EQ(ActiveName(window), "B");
}

TEST_F(WindowPresenterBaseTest, AnOpeningWaitsForTheMoveOut) {
    auto& window = OpenWindow("Modeless");
    OpenScreen(window, "A");
    // A move-out that lasts two frames.
    auto slow = GetUi().ScreenEvent()->ScreenTrigger().OnMoveOut().Recieve(
        [](const auto&) { return rx::TimerFrame(1).AsUnitObservable(); });
    URP::Screen::ScreenPresenterBase* opened = nullptr;
    auto s = window.OpenScreenAsObservable("UI/Screen/B").Subscribe([&](const auto& screen) {
        opened = screen.Get();
    });
    // The subscription has started A's move-out, but the trigger's handler has not completed yet.
    // Until it does, the subscriber gets no screen and A remains the active one.
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(ActiveName(window), "A");
    RunFrames(2);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(ActiveName(window), "B");
}

TEST_F(WindowPresenterBaseTest, ClosingTheTopBacksTheNextInUntilTheStackIsEmpty) {
    auto& window = OpenWindow("Modeless");
    auto* a = OpenScreen(window, "A");
    auto* b = OpenScreen(window, "B");
    Log().Take();
    const Strings watched{"W.ScreenDestroyed", "W.AllDestroyed", "BackIn.Complete"};

    Close(*b);
    // B's destruction is reported before A finishes backing in. A receiver of the destroyed event
    // therefore cannot assume that the next screen is ready.
    EXPECT_EQ(Log().Take(watched), (Strings{"W.ScreenDestroyed B", "BackIn.Complete A"}));
    EXPECT_EQ(ActiveName(window), "A");
    RunFrames(1);

    Close(*a);
    // With no screen left below, nothing backs in, and the window reports that all its screens are
    // destroyed.
    EXPECT_EQ(Log().Take(watched), (Strings{"W.ScreenDestroyed A", "W.AllDestroyed Modeless"}));
    EXPECT_EQ(window.ActiveScreen(), nullptr);
}

TEST_F(WindowPresenterBaseTest, ALowerScreenClosedLeavesTheTopWhichBacksInAgain) {
    auto& window = OpenWindow("Modeless");
    auto* a = OpenScreen(window, "A");
    OpenScreen(window, "B");
    Log().Take();
    Close(*a);
    // B was on top all along and never moved out, yet it backs in again when A is closed beneath
    // it. Back-in handlers must therefore cope with a screen that is already showing.
    EXPECT_EQ(Log().Take({"W.ScreenDestroyed", "BackIn.Complete"}),
              (Strings{"W.ScreenDestroyed A", "BackIn.Complete B"}));
    EXPECT_EQ(ActiveName(window), "B");
}

TEST_F(WindowPresenterBaseTest, AFreeScreenStaysOutsideTheStack) {
    auto& window = OpenWindow("Modeless");
    auto* a = OpenScreen(window, "A");
    auto* free = OpenScreen(window, "Free");
    ASSERT_NE(free, nullptr);
    // The caller receives the free screen, but A stays the active one because the stack has not
    // changed.
    EXPECT_EQ(ActiveName(window), "A");
    // A free screen never moves out: the next push moves out the stack's top.
    Log().Take();
    OpenScreen(window, "B");
    EXPECT_EQ(Log().Take({"MoveOut"}), (Strings{"MoveOut A"}));
    Close(*free);
    // Closing a free screen raises none of the stack's events: the window reports no destroyed
    // screen and B does not back in.
    EXPECT_EQ(Log().Take({"W.ScreenDestroyed", "BackIn.Before", "W.WillChange"}), Strings{});
    EXPECT_EQ(ActiveName(window), "B");
    (void)a;
}

TEST_F(WindowPresenterBaseTest, QueuedScreensComeUpOneAfterAnother) {
    auto& window = OpenWindow("Modeless");
    std::vector<ScreenPresenterBase::ScreenRef> emitted;
    std::vector<ScreenPresenterBase::ScreenRef> queued;
    rx::CompositeDisposable subscriptions;
    for (const char* name : {"A", "B", "C"}) {
        subscriptions.Add(window.OpenBackInScreenAsObservable(std::string("UI/Screen/") + name)
                              .Subscribe([&](const auto& screen) {
                                  // Queued screens are created inactive, so the subscriber
                                  // switches each one on when its turn comes.
                                  screen->gameObject().SetActive(true);
                                  emitted.push_back(screen);
                              }));
    }
    queued = {};
    // Passing true includes inactive objects; without it the waiting screens would not be found.
    // The loop below also relies on the result being in opening order: A, B, C.
    for (auto* screen : engine::FindObjectsOfType<ScreenPresenterBase>(true)) queued.emplace_back(screen);
    ASSERT_EQ(queued.size(), 3u);
    for (const auto& screen : queued) EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_TRUE(emitted.empty());

    // The caller sets up the first; each next one comes up when the one above it is gone.
    queued[0]->SetupAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
    for (std::size_t i = 0; i < queued.size(); ++i) {
        // Exactly one more screen has come up on each pass: only A at i = 0, then closing A brings
        // up B, so two have been emitted at i = 1.
        ASSERT_EQ(emitted.size(), i + 1);
        EXPECT_EQ(emitted[i], queued[i]);
        EXPECT_TRUE(emitted[i]->CanControl().Value());
        EXPECT_EQ(window.ActiveScreen(), emitted[i].Get());
        // Emptied before each close, so the check after the loop reads only what was logged from
        // the last close on.
        Log().Take();
        Close(*emitted[i]);
        RunFrames(1);
    }
    EXPECT_EQ(Log().Take({"W.AllDestroyed"}), (Strings{"W.AllDestroyed Modeless"}));
}

TEST_F(WindowPresenterBaseTest, AFreeScreenCannotBeQueued) {
    auto& window = OpenWindow("Modeless");
    std::string error;
    window.OpenBackInScreenAsObservable("UI/Screen/Free")
        .Subscribe([](const auto&) {},
                   [&](std::exception_ptr e) {
                       try {
                           // The refusal arrives through the error callback rather than as a throw
                           // from the call. Rethrowing it checks the exception's type as well as
                           // its text.
                           std::rethrow_exception(e);
                       } catch (const lang::ArgumentException& refused) {
                           error = refused.what();
                       }
                   })
        .Detach();
    EXPECT_EQ(error, "FreeTypeのScreenはOpenBackInに対応していません。");
    auto screens = engine::FindObjectsOfType<ScreenPresenterBase>(true);
    // The refusal comes after the screen was created: one inactive object remains in the scene,
    // but it is not on the window's stack.
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_FALSE(screens[0]->gameObject().activeSelf());
    EXPECT_EQ(window.ActiveScreen(), nullptr);
}

TEST_F(WindowPresenterBaseTest, AMissingScreenTemplateFailsBeforeAnythingMoves) {
    // Both ways of opening must fail alike: false opens directly, true goes through the queue.
    for (bool queue : {false, true}) {
        auto& window = OpenWindow("Modeless");
        auto* a = OpenScreen(window, "A");
        // Two records are emptied: the log that LogContains searches, and the event list read
        // through Take.
        ClearLog();
        Log().Take();
        std::string error;
        bool emitted = false;
        auto open = queue ? window.OpenBackInScreenAsObservable("UI/Screen/Nowhere")
                          : window.OpenScreenAsObservable("UI/Screen/Nowhere");
        open.Subscribe([&](const auto&) { emitted = true; },
                       [&](std::exception_ptr e) {
                           try {
                               std::rethrow_exception(e);
                           } catch (const URP::Window::ScreenTemplateMissingException& missing) {
                               error = missing.what();
                           }
                       })
            .Detach();
        EXPECT_FALSE(emitted);
        EXPECT_EQ(error, "プレファブがないため、Screenを生成出来ませんでした") << queue;
        EXPECT_TRUE(LogContains("プレファブがないため、Screenを生成出来ませんでした")) << queue;
        // The template has to be looked up before the move-out. If A had already left when the
        // lookup failed, the window would be without a usable screen and no new one would follow.
        EXPECT_EQ(Log().Take({"MoveOut", "Close"}), Strings{}) << queue;
        EXPECT_TRUE(a->CanControl().Value()) << queue;
        EXPECT_EQ(window.ActiveScreen(), a) << queue;
        // Removes this pass's window and its screen, so the second pass starts from the same
        // state.
        engine::Destroy(&window.gameObject());
        RunFrames(1);
    }
}

TEST_F(WindowPresenterBaseTest, ATemplateWithoutAScreenComponentFailsBeforeAnythingMoves) {
    // This template can be instantiated, but neither its root nor its child is a screen, so the
    // failure differs from that of a missing template.
    RegisterTemplate("UI/Screen/Plain", [](engine::GameObject& root) {
        engine::GameObject::Create("Child", &root.transform());
    });
    for (bool queue : {false, true}) {
        auto& window = OpenWindow("Modeless");
        auto* a = OpenScreen(window, "A");
        ClearLog();
        Log().Take();
        // Taken once the window and A exist, so the count covers just the failed attempt. An
        // instance left behind, or even its child alone, would raise it.
        const auto objectsBefore = engine::Engine::Current().liveInstanceCount();
        std::string error;
        bool emitted = false;
        auto open = queue ? window.OpenBackInScreenAsObservable("UI/Screen/Plain")
                          : window.OpenScreenAsObservable("UI/Screen/Plain");
        open.Subscribe([&](const auto&) { emitted = true; },
                       [&](std::exception_ptr e) {
                           try {
                               std::rethrow_exception(e);
                           } catch (const lang::NullReferenceException& missing) {
                               error = missing.what();
                           }
                       })
            .Detach();
        EXPECT_FALSE(emitted) << queue;
        EXPECT_EQ(error, "the screen template 'UI/Screen/Plain' has no screen component") << queue;
        EXPECT_TRUE(LogContains("has no screen component")) << queue;
        EXPECT_EQ(Log().Take({"MoveOut", "Close"}), Strings{}) << queue;
        EXPECT_TRUE(a->CanControl().Value()) << queue;
        EXPECT_EQ(window.ActiveScreen(), a) << queue;
        EXPECT_EQ(window.transform().childCount(), 1) << queue;  // only A
        // No frame has run since the first count, so the clean-up cannot have been left to the end
        // of the frame.
        EXPECT_EQ(engine::Engine::Current().liveInstanceCount(), objectsBefore) << queue;
        engine::Destroy(&window.gameObject());
        RunFrames(1);
    }
}

TEST_F(WindowPresenterBaseTest, CloseDestroysTheWindowAtTheEndOfTheFrame) {
    auto& window = OpenWindow("Modal", "W");
    auto* a = OpenScreen(window, "A");
    // Unlike the plain reference, the handle can still be tested after destruction: it then
    // converts to false.
    engine::Handle<URP::Window::WindowPresenterBase> handle(window);
    int values = 0;
    bool completed = false;
    window.CloseAsObservable()
        .Subscribe([&](const rx::Unit&) { ++values; }, [&] { completed = true; })
        .Detach();
    // Closing completes at once and emits no value, so callers must wait for the completion. The
    // window itself stays alive and on the modal stack until the frame ends.
    EXPECT_TRUE(completed);
    EXPECT_EQ(values, 0);
    EXPECT_TRUE(handle);
    EXPECT_EQ(Names(Presenter().ModalStack()), (Strings{"W"}));
    Log().Take();
    RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Presenter().ModalStack().empty());
    // Its screens went with it, without closing steps of their own.
    EXPECT_EQ(Log().Take({"Close", "BackOut", "Destroyed", "W.Destroyed"}), (Strings{"W.Destroyed W"}));
    (void)a;
}

TEST_F(WindowPresenterBaseTest, ForceCloseClosesEveryScreenThenTheWindow) {
    struct Case {
        const char* name;
        Strings screens;
        Strings forceClosed;
    };
    // Stacked screens close from the top down, B before A, and the free screen follows after the
    // stack.
    const Case cases[] = {
        {"empty", {}, {}},
        {"stack and free", {"A", "B", "Free"}, {"ForceClose B", "ForceClose A", "ForceClose Free"}},
    };
    for (const Case& c : cases) {
        auto& window = OpenWindow("Modeless", "W");
        for (const auto& name : c.screens) OpenScreen(window, name);
        engine::Handle<URP::Window::WindowPresenterBase> handle(window);
        Log().Take();
        int units = 0;
        bool completed = false;
        window.ForceCloseAsObservable()
            .Subscribe([&](const rx::Unit&) { ++units; }, [&] { completed = true; })
            .Detach();
        // Two units are expected in both cases, so the number does not follow the number of
        // screens. A caller cannot use it to count them.
        EXPECT_EQ(units, 2) << c.name;
        EXPECT_TRUE(completed) << c.name;
        Strings expected = c.forceClosed;
        // The window's own force close comes last, after all its screens; with no screens it is
        // the only entry.
        expected.push_back("W.ForceClose W");
        EXPECT_EQ(Log().Take({"ForceClose", "W.ForceClose"}), expected) << c.name;
        RunFrames(1);
        EXPECT_FALSE(handle) << c.name;
        EXPECT_TRUE(engine::FindObjectsOfType<ScreenPresenterBase>(true).empty()) << c.name;
    }
}

TEST_F(WindowPresenterBaseTest, AFailedScreenForceCloseLeavesTheWindow) {
    auto& window = OpenWindow("Modeless");
    OpenScreen(window, "A");
    // This handler makes the screen's force close end in an error. The window waits for its
    // screens first, so the error must stop the chain before the window is destroyed.
    auto failing = GetUi().ScreenEvent()->ScreenTrigger().OnForceClose().Recieve([](const auto&) {
        return rx::Throw<rx::Unit>(std::make_exception_ptr(lang::InvalidOperationException("stuck")));
    });
    bool failed = false;
    window.ForceCloseAsObservable()
        .Subscribe([](const rx::Unit&) {}, [&](std::exception_ptr) { failed = true; })
        .Detach();
    // Destruction takes effect at the end of a frame, so one is run before checking that the
    // window was really kept.
    RunFrames(1);
    EXPECT_TRUE(failed);
    EXPECT_NE(window.ActiveScreen(), nullptr);
    EXPECT_FALSE(window.gameObject().isDestroyPending());
}

TEST_F(WindowPresenterBaseTest, TheHelperTellsOnlyItsOwnWindowOfAnEmptyStack) {
    auto& a = OpenWindow("Modeless", "A");
    auto& b = OpenWindow("Modeless", "B");
    auto* screenA = OpenScreen(a, "A");
    auto* screenB = OpenScreen(b, "B");
    int emptied = 0;
    auto s = a.Helper()->OnScreenAllDestroyed().Subscribe([&](const auto&) { ++emptied; });
    // Screen B is closed first because its window is not the one observed. A helper that did not
    // filter by window would already have counted one here.
    Close(*screenB);
    EXPECT_EQ(emptied, 0);
    Close(*screenA);
    EXPECT_EQ(emptied, 1);
}

}  // namespace
}  // namespace qx::testing
