/*
 * Tests how the scene presenter keeps its windows: one stack for modal and one for modeless
 * windows, with the newest or most recently changed window on top. The tests open windows through
 * the fixture, let a frame run so that destruction and input take effect, and then compare the
 * stacks and the log. They also cover scene changes, windows that cannot be made or stacked, and
 * which screen the back key reaches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/presentation/scene/ScenePresenter.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/scenes/SceneManager.h"
#include "tests/framework/presentation/PresentationFixture.h"

namespace qx::testing {
namespace {

using Strings = std::vector<std::string>;

class ScenePresenterTest : public PresentationTest {};

TEST_F(ScenePresenterTest, WindowsStackByKindWithTheNewestOnTop) {
    OpenWindow("Modal", "A");
    OpenWindow("Modeless", "M");
    OpenWindow("Modal", "B");
    auto& free = OpenWindow("Free", "F");
    // The stacks are listed from the top down, so B, opened last, comes first. M was opened
    // between the two modal windows and does not show among them, and F appears in neither list.
    EXPECT_EQ(Names(Presenter().ModalStack()), (Strings{"B", "A"}));
    EXPECT_EQ(Names(Presenter().ModelessStack()), (Strings{"M"}));
    EXPECT_EQ(free.Type(), URP::Window::WindowType::Free);
}

TEST_F(ScenePresenterTest, ADestroyedWindowLeavesItsStackAndTheNewTopClosesIn) {
    struct Case {
        const char* name;
        const char* destroyed;
        Strings stackAfter;
        Strings closeIn;
    };
    // Whichever window is destroyed, the one left is told to close in. In the second case that is
    // B, although it was on top already.
    const Case cases[] = {
        {"top", "B", {"A"}, {"W.CloseIn A"}},
        {"lower", "A", {"B"}, {"W.CloseIn B"}},
    };
    for (const Case& c : cases) {
        auto& a = OpenWindow("Modal", "A");
        auto& b = OpenWindow("Modal", "B");
        RunFrames(1);
        // Drops what opening the windows logged, so that the later comparison sees only the
        // effects of the destruction.
        Log().Take();
        engine::Destroy(&(std::string(c.destroyed) == "A" ? a : b).gameObject());
        // The destruction takes effect with the frame, so the stack is read after it.
        RunFrames(1);
        EXPECT_EQ(Names(Presenter().ModalStack()), c.stackAfter) << c.name;
        EXPECT_EQ(Log().Take({"W.CloseIn"}), c.closeIn) << c.name;

        // The last window leaves an empty stack and nobody closes in.
        engine::Destroy(&(std::string(c.destroyed) == "A" ? b : a).gameObject());
        RunFrames(1);
        EXPECT_TRUE(Presenter().ModalStack().empty()) << c.name;
        EXPECT_TRUE(Log().Take({"W.CloseIn"}).empty()) << c.name;
    }
}

TEST_F(ScenePresenterTest, WindowsGoWithTheirSceneAndThePresenterStays) {
    RegisterScene("Shop");
    LoadScene("Shop");
    OpenWindow("Modal", "A");
    OpenWindow("Modeless", "M");
    RegisterScene("Home");
    LoadScene("Home");
    EXPECT_TRUE(Presenter().ModalStack().empty());
    EXPECT_TRUE(Presenter().ModelessStack().empty());
    OpenWindow("Modal", "B");
    // B stands alone: the presenter goes on stacking, and nothing of the Shop scene's windows
    // comes back.
    EXPECT_EQ(Names(Presenter().ModalStack()), (Strings{"B"}));
}

TEST_F(ScenePresenterTest, AScreenChangeBringsItsWindowOnTopAndTheOthersOpenOut) {
    auto& a = OpenWindow("Modeless", "A");
    OpenWindow("Modeless", "B");
    OpenWindow("Modal", "X");
    RunFrames(1);
    Log().Take();
    // A lies below B until its screen changes, which turns the modeless order from B, A into A, B.
    // The modal stack is left alone, and X gets no open out.
    OpenScreen(a, "A");
    EXPECT_EQ(Names(Presenter().ModelessStack()), (Strings{"A", "B"}));
    EXPECT_EQ(Names(Presenter().ModalStack()), (Strings{"X"}));
    // The presenter hears of the change before this log does.
    EXPECT_EQ(Log().Take({"W.WillChange", "W.OpenOut"}), (Strings{"W.OpenOut B", "W.WillChange A"}));
}

TEST_F(ScenePresenterTest, AMissingTemplateMakesNothing) {
    // Counted beforehand, so that a window half made by one of the failing calls would show as a
    // difference.
    const auto before = engine::FindObjectsOfType<URP::Window::WindowPresenterBase>(true).size();
    for (const char* path : {"UI/Window/Nowhere", ""}) {
        try {
            Presenter().OpenWindow(path);
            // Reached only when OpenWindow returns without throwing.
            ADD_FAILURE() << path;
        } catch (const URP::Scene::ScenePresenter::WindowTemplateMissingException& e) {
            EXPECT_STREQ(e.what(), "プレファブがないため、Windowを生成出来ませんでした");
        }
    }
    // The cast selects the overload that takes a template pointer rather than a path.
    EXPECT_THROW(Presenter().OpenWindow(static_cast<const engine::Template*>(nullptr)),
                 URP::Scene::ScenePresenter::WindowTemplateMissingException);
    EXPECT_EQ(engine::FindObjectsOfType<URP::Window::WindowPresenterBase>(true).size(), before);
}

TEST_F(ScenePresenterTest, AWindowOfNoKnownKindIsLeftUnstacked) {
    RegisterTemplate("UI/Window/Odd", [](engine::GameObject& root) {
        // The cast forces in a value for which the presenter has no stack.
        root.AddComponent<TestWindow>()->SetType(static_cast<URP::Window::WindowType>(7));
    });
    // The exception comes after the window object has been made: the object can still be found by
    // name, while neither stack lists it.
    EXPECT_THROW(Presenter().OpenWindow("UI/Window/Odd"), lang::ArgumentOutOfRangeException);
    EXPECT_EQ(engine::GameObject::Find("Odd") != nullptr, true);
    EXPECT_TRUE(Presenter().ModalStack().empty());
    EXPECT_TRUE(Presenter().ModelessStack().empty());
}

TEST_F(ScenePresenterTest, TheBackKeyReachesOnlyTheTopScreenInControl) {
    struct Case {
        const char* name;
        bool modal;
        bool modeless;
        bool free;
        bool closing;  // the top screen is closing: out of control
        // Null means that no screen may hear the key; it becomes an empty list for the comparison.
        const char* reached;
    };
    // In the third case the closing modal screen still shields what lies below: the key is not
    // passed on to ModelessTop.
    const Case cases[] = {
        {"modal over modeless", true, true, false, false, "AndroidBack ModalTop"},
        {"modeless only", false, true, false, false, "AndroidBack ModelessTop"},
        {"top screen closing", true, true, false, true, nullptr},
        {"free window only", false, false, true, false, nullptr},
        {"no window", false, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<URP::Window::WindowPresenterBase*> windows;
        auto open = [&](const char* kind, const char* screenName) {
            auto& window = OpenWindow(kind);
            windows.push_back(&window);
            auto* screen = OpenScreen(window, "A");
            // The screens are all opened as "A", so each is renamed to let the log line tell which
            // one answered.
            screen->gameObject().SetName(screenName);
            return screen;
        };
        if (c.modeless) open("Modeless", "ModelessLower"), open("Modeless", "ModelessTop");
        if (c.free) open("Free", "FreeTop");
        // A case with closing set must also set modal, because modalTop is null otherwise and is
        // dereferenced below.
        URP::Screen::ScreenPresenterBase* modalTop = c.modal ? open("Modal", "ModalTop") : nullptr;
        // A close left unsubscribed keeps the screen where it is, out of control.
        if (c.closing) (void)modalTop->CloseAsObservable();
        RunFrames(1);
        Log().Take();
        PressBack();
        RunFrames(1);
        const Strings expected = c.reached ? Strings{c.reached} : Strings{};
        EXPECT_EQ(Log().Take({"AndroidBack"}), expected) << c.name;
        // The windows must go before the next case, or they would still be in the stacks when its
        // key is pressed.
        for (auto* window : windows) engine::Destroy(&window->gameObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace qx::testing
