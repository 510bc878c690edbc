/*
 * Tests how dialogs are opened through the Dialog factory functions. A factory call just yields a
 * frame; the window and the screen come into being when the frame's opening is subscribed to, and
 * the checks read the scene directly after that subscription. The frames are made either from the
 * dialog window's path, which brings up a window, or for a window that already exists. Failed
 * openings are covered too, through the exception passed on and the error log. The tests count
 * modal windows, so windows left by one table row are destroyed before the next row runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/presentation/dialog/Dialog.h"
#include "framework/presentation/window/ScreenTemplateMissingException.h"
#include "platform/engine/objects/Objects.h"
#include "tests/framework/presentation/dialog/DialogFixture.h"

namespace qx::testing {
namespace {

using Dlg::Dialog;
using Strings = std::vector<std::string>;
using WindowRef = Dialog::WindowRef;

// Runs one check over all the dialog kinds of a table. Make wraps the two factory forms of a kind
// into Kind::Check, the test loops over the table, and each Check comes back to CheckKind on the
// fixture with the concrete frame type restored.
class DialogFactoryTest : public DialogTest {
protected:
    struct Kind {
        // Added to every expectation as the failure message, since the same lines run for all rows
        // and would not tell which kind failed.
        const char* Name;
        // Full template path. CheckKind compares it with the frame's own path and derives the
        // expected object name from its last part.
        const char* ScreenPath;
        // Opens a frame of the kind, from the dialog window's path or in the given window, and
        // gives the frame's paths and what it delivered.
        std::function<void(DialogFactoryTest&, const Kind&)> Check;
    };

    // The factory functions return frames of different types, which one array could not hold. The
    // template parameters keep those types inside the lambda, and std::function hides them from
    // the table.
    template <class New, class In>
    static Kind Make(const char* name, const char* screenPath, New fromPath, In inWindow) {
        // Both callables are captured by value because the Kind outlives the parameters of Make.
        // The frame is created when Check runs, not while the table is being built.
        return {name, screenPath, [fromPath, inWindow](DialogFactoryTest& test, const Kind& kind) {
                    test.CheckKind(kind, fromPath(), inWindow);
                }};
    }

    // Expects no modal window on entry and removes its own at the end. It returns void, so a
    // failed ASSERT leaves this call alone and the loop goes on with the next kind.
    template <class Frame, class In>
    void CheckKind(const Kind& kind, const std::shared_ptr<Frame>& frame, In inWindow) {
        // The part after the last slash, so a path ending in "/ConfirmScreen" gives
        // "ConfirmScreen". Without a slash rfind returns npos, adding 1 wraps to 0, and the whole
        // path is kept.
        const std::string screenName =
            std::string(kind.ScreenPath).substr(std::string(kind.ScreenPath).rfind('/') + 1);
        EXPECT_EQ(frame->WindowPath(), Dialog::DialogWindow) << kind.Name;
        EXPECT_EQ(frame->ScreenPath(), kind.ScreenPath) << kind.Name;
        EXPECT_TRUE(ModalWindows().empty()) << kind.Name << ": a frame opens nothing before it is subscribed";

        // The window exists from here on. Before this call the frame had been created and its
        // paths read, yet the list of modal windows was still empty.
        const auto opened = Open(frame);
        ASSERT_TRUE(opened) << kind.Name;
        auto* window = frame->WindowPresenter().Get();
        ASSERT_NE(window, nullptr) << kind.Name;
        EXPECT_NE(dynamic_cast<Dravo::URP::Window::ModalWindow*>(window), nullptr) << kind.Name;
        EXPECT_EQ(window->gameObject().name(), "DialogWindow") << kind.Name;
        EXPECT_EQ(ModalWindows(), std::vector<Dravo::URP::Window::WindowPresenterBase*>{window}) << kind.Name;
        EXPECT_EQ(opened->SceneObject().name(), screenName) << kind.Name;
        // Compares addresses: the screen must hang directly under this window's transform, not
        // merely somewhere below it.
        EXPECT_EQ(opened->SceneObject().transform().parent(), &window->transform()) << kind.Name;

        // The window form pushes into the given window and never opens one.
        const auto inGiven = inWindow(WindowRef(window));
        EXPECT_EQ(inGiven->WindowPath(), "") << kind.Name;
        EXPECT_EQ(inGiven->ScreenPath(), kind.ScreenPath) << kind.Name;
        ASSERT_TRUE(Open(inGiven)) << kind.Name;
        // The same name twice: one screen from the path form above and one from the window form.
        // The window count in the next check stays at 1, which shows that the second opening
        // reused the window.
        EXPECT_EQ(ScreensIn(*window), (Strings{screenName, screenName})) << kind.Name;
        EXPECT_EQ(ModalWindows().size(), 1u) << kind.Name;

        // Takes both screens along with the window. The next kind starts by expecting an empty
        // list of modal windows and would fail if this one stayed.
        engine::DestroyImmediate(&window->gameObject());
        RunFrames(1);
    }
};

TEST_F(DialogFactoryTest, EveryKindOpensItsScreenInADialogWindowOrInTheGivenOne) {
    const Kind kinds[] = {
        Make(
            "Confirm", Dialog::ConfirmScreen, [] { return Dialog::Confirm(); },
            [](WindowRef w) { return Dialog::Confirm(w); }),
        Make(
            "Notice", Dialog::NoticeScreen, [] { return Dialog::Notice(); },
            [](WindowRef w) { return Dialog::Notice(w); }),
        Make(
            "YesNo", Dialog::YesNoScreen, [] { return Dialog::YesNo(); },
            [](WindowRef w) { return Dialog::YesNo(w); }),
        Make(
            "LimitBreak", Dialog::LimitBreakScreen, [] { return Dialog::LimitBreak(); },
            [](WindowRef w) { return Dialog::LimitBreak(w); }),
        Make(
            "Loading", Dialog::LoadingScreen, [] { return Dialog::Loading(); },
            [](WindowRef w) { return Dialog::Loading(w); }),
        Make(
            "Image", Dialog::ImageScreen, [] { return Dialog::Image(); },
            [](WindowRef w) { return Dialog::Image(w); }),
        Make(
            "Input", Dialog::InputScreen, [] { return Dialog::Input(); },
            [](WindowRef w) { return Dialog::Input(w); }),
        Make(
            "ItemYesNo", Dialog::ItemYesNoScreen, [] { return Dialog::ItemYesNo(); },
            [](WindowRef w) { return Dialog::ItemYesNo(w); }),
        Make(
            "Progress", Dialog::ProgressScreen, [] { return Dialog::Progress(); },
            [](WindowRef w) { return Dialog::Progress(w); }),
        Make(
            "Enlarge", Dialog::EnlargeScreen, [] { return Dialog::Enlarge(); },
            [](WindowRef w) { return Dialog::Enlarge(w); }),
        Make(
            "Maintenance", Dialog::MaintenanceScreen, [] { return Dialog::Maintenance(); },
            [](WindowRef w) { return Dialog::Maintenance(w); }),
    };
    for (const Kind& kind : kinds) kind.Check(*this, kind);
}

// Keeping the observable is free of effects; the subscriptions do the work. Two of them give two
// screens, but the window opened for the first also takes the second.
TEST_F(DialogFactoryTest, EachSubscriptionPushesAnotherScreenIntoTheFramesOneWindow) {
    auto frame = Dialog::Confirm();
    auto opening = frame->OpenAsObservable();
    EXPECT_TRUE(ModalWindows().empty());
    int delivered = 0;
    // Detach lets the subscription go without disposing it. Both deliveries have happened by the
    // time the loop ends, so the counter can be read without running a frame.
    for (int i = 0; i < 2; ++i) opening.Subscribe([&](const auto&) { ++delivered; }).Detach();
    EXPECT_EQ(delivered, 2);
    ASSERT_EQ(ModalWindows().size(), 1u);
    EXPECT_EQ(ScreensIn(*ModalWindows()[0]), (Strings{"ConfirmScreen", "ConfirmScreen"}));
    // Disposing the subscription does not take the dialog back.
    frame->OpenAsObservable().Subscribe([](const auto&) {}).Dispose();
    // Two screens from the loop plus the one whose subscription was disposed at once make three.
    EXPECT_EQ(ScreensIn(*ModalWindows()[0]).size(), 3u);
}

// Each row makes an opening fail at a different stage: no window, no screen, a window already
// gone, a screen of the wrong type, or a screen lacking a required label. In all of them the
// subscriber gets an error instead of a value, and the error is logged once.
TEST_F(DialogFactoryTest, AnOpeningThatCannotBeHadFailsVisiblyAndDeliversNothing) {
    struct Case {
        const char* Name;
        // Performs the opening, returns the exception it ended with and reports through the flag
        // whether a value was delivered.
        std::function<std::exception_ptr(DialogFactoryTest&, bool&)> Open;
        // A part of the expected text is enough, because both the exception message and the log
        // lines are searched for it.
        std::string Message;
    };
    const Case cases[] = {
        {"missing window template",
         [](DialogFactoryTest&, bool& delivered) {
             return OpenFailure(
                 std::make_shared<Dlg::ConfirmFrame>("UI/Window/Missing", Dialog::ConfirmScreen), delivered);
         },
         Dravo::URP::Scene::ScenePresenter::WindowTemplateMissingException::Message},
        {"missing screen template",
         [](DialogFactoryTest&, bool& delivered) {
             return OpenFailure(
                 std::make_shared<Dlg::ConfirmFrame>(Dialog::DialogWindow, "UI/Screen/Dialog/Missing"),
                 delivered);
         },
         Dravo::URP::Window::ScreenTemplateMissingException::Message},
        {"window destroyed before opening",
         [](DialogFactoryTest& test, bool& delivered) {
             // The window is real when the frame receives it and is destroyed before the opening.
             // The frame must notice this on subscription, and it reports the same message as a
             // missing window template.
             auto& window = test.Presenter().OpenWindow(Dialog::DialogWindow);
             auto frame = Dialog::Confirm(WindowRef(&window));
             engine::DestroyImmediate(&window.gameObject());
             return OpenFailure(frame, delivered);
         },
         Dravo::URP::Scene::ScenePresenter::WindowTemplateMissingException::Message},
        {"screen of another kind",
         [](DialogFactoryTest&, bool& delivered) {
             return OpenFailure(
                 std::make_shared<Dlg::YesNoFrame>(Dialog::DialogWindow, Dialog::ConfirmScreen), delivered);
         },
         "is not the dialog this frame opens"},
        {"screen without an element the frame needs",
         [](DialogFactoryTest&, bool& delivered) {
             return OpenFailure(std::make_shared<Dlg::NoticeFrame>(Dialog::DialogWindow, BareScreen),
                                delivered);
         },
         "the dialog template has no body label"},
    };
    for (const Case& c : cases) {
        // Drops the errors of earlier rows. Two rows expect the same message, so old lines would
        // spoil the count below.
        ClearLog();
        // Starts as true so that the check below passes only if the opening step itself wrote
        // false.
        bool delivered = true;
        const std::exception_ptr failure = c.Open(*this, delivered);
        EXPECT_FALSE(delivered) << c.Name;
        EXPECT_NE(MessageOf(failure).find(c.Message), std::string::npos)
            << c.Name << ": " << MessageOf(failure);
        // Counts the lines rather than looking for one, so an error logged at two levels of the
        // call would be caught as 2.
        int logged = 0;
        for (const std::string& line : LogTexts(engine::LogType::Error))
            if (line.find(c.Message) != std::string::npos) ++logged;
        EXPECT_EQ(logged, 1) << c.Name << ": logged once";
        // A row can fail after its window has come up, for instance when just the screen is wrong.
        // Such a window must not reach the next row.
        for (auto* window : ModalWindows()) engine::DestroyImmediate(&window->gameObject());
        RunFrames(1);
    }
}

// Two calls give two separate objects, so nothing is cached between them. They have no parent and
// appear in neither the modal nor the modeless stack, which means that code walking those stacks
// will not find them.
TEST_F(DialogFactoryTest, TheUnlimitedWindowIsANewObjectAtTheOriginOutsideTheStacks) {
    auto& first = Dialog::CreateUnlimitedDialogWindow();
    auto& second = Dialog::CreateUnlimitedDialogWindow();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.name(), "UnlimitedDialogWindow(Clone)");
    EXPECT_EQ(first.transform().parent(), nullptr);
    EXPECT_EQ(first.transform().position(), engine::Vector3::zero());
    EXPECT_NE(first.GetComponent<ui::Canvas>(), nullptr);
    EXPECT_TRUE(Presenter().ModalStack().empty());
    EXPECT_TRUE(Presenter().ModelessStack().empty());
}

}  // namespace
}  // namespace qx::testing
