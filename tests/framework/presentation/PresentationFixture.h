/*
 * Gives presentation tests a ready engine with the Ui manager, templates to open windows and
 * screens from, and a log of what the buses report. SetUp registers the templates, fetches the
 * manager and then starts the log, so a test can open windows at once through the helpers and
 * compare the logged lines. The log listens on buses reached through the manager, and TearDown
 * therefore ends it before the engine goes down. Tests that care only about what follows a step
 * call Take first to empty the log.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/core/container/DiExtends.h"
#include "framework/core/device/BackKeyHelper.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/screen/FreeScreen.h"
#include "framework/presentation/screen/ModalScreen.h"
#include "framework/presentation/screen/ModelessScreen.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/FreeWindow.h"
#include "framework/presentation/window/ModalWindow.h"
#include "framework/presentation/window/ModelessWindow.h"
#include "framework/presentation/window/Overlay.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Input.h"
#include "platform/engine/device/Screen.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observables/Return.h"
#include "platform/ui/core/Canvas.h"
#include "platform/ui/core/GraphicRaycaster.h"
#include "platform/ui/core/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/widgets/Button.h"
#include "tests/support/EngineHarness.h"

namespace qx::testing {

namespace URP = Dravo::URP;

// A window whose kind is whatever its template writes into Type.
class TestWindow : public URP::Window::WindowPresenterBase {};

// Every lifecycle notice of the window and screen buses, in the order they happen, as
// "<bus> <object name>" lines.
class BusLog {
public:
    // Labels of the window bus start with "W.", which keeps them apart from screen notices of the
    // same kind, such as "Destroyed" and "W.Destroyed".
    explicit BusLog(URP::Ui::Ui& ui) {
        auto& s = ui.ScreenEvent()->ScreenTrigger();
        auto& w = ui.WindowEvent()->WindowTrigger();
        Async(s.Initialize(), "Initialize");
        Async(s.OnMoveIn().Before(), "MoveIn.Before");
        Async(s.OnMoveIn().After(), "MoveIn.After");
        Notice(s.OnMoveIn().Complete(), "MoveIn.Complete");
        Async(s.OnMoveOut(), "MoveOut");
        Async(s.OnBackIn().Before(), "BackIn.Before");
        Async(s.OnBackIn().After(), "BackIn.After");
        Notice(s.OnBackIn().Complete(), "BackIn.Complete");
        Async(s.OnBackOut(), "BackOut");
        Async(s.OnForceClose(), "ForceClose");
        Async(s.OnShow(), "Show");
        Async(s.OnClose(), "Close");
        Plain(s.OnDestroyed(), "Destroyed");
        Plain(s.OnAndroidBack(), "AndroidBack");
        Notice(w.OnOpen().Complete(), "W.Open");
        Async(w.OnOpenOut(), "W.OpenOut");
        Notice(w.OnCloseIn().Complete(), "W.CloseIn");
        Async(w.OnForceClose(), "W.ForceClose");
        Plain(w.OnDestroyed(), "W.Destroyed");
        Plain(w.OnScreenWillChange(), "W.WillChange");
        Plain(w.OnScreenDidChanged(), "W.DidChange");
        Plain(w.OnScreenDestroyed(), "W.ScreenDestroyed");
        Plain(w.OnScreenAllDestroyed(), "W.AllDestroyed");
    }

    // The lines since the last Take, and forgets them.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }
    // Only the lines that start with one of the prefixes.
    std::vector<std::string> Take(const std::vector<std::string>& prefixes) {
        // Take() empties the whole log, so lines that match no prefix are lost too and cannot be
        // fetched by a later call.
        std::vector<std::string> kept;
        // The added space makes the prefix match a whole label: "MoveIn.Before" finds
        // "MoveIn.Before A", but "MoveIn" alone finds nothing. Kept lines stay in the order they
        // happened.
        for (const std::string& line : Take())
            for (const std::string& prefix : prefixes)
                if (line.rfind(prefix + " ", 0) == 0) kept.push_back(line);
        return kept;
    }
    void Add(std::string line) { lines_.push_back(std::move(line)); }

private:
    // A reference that is already empty is logged as "<gone>", so the notice still leaves a line
    // and nothing is read through null.
    template <class Ref>
    static std::string NameOf(const Ref& ref) {
        return ref ? ref->gameObject().name() : std::string("<gone>");
    }
    // Handlers given to Recieve have to return a stream. This one returns a single ready Unit, so
    // the log itself adds no delay to the step it records.
    template <class Bus>
    void Async(Bus& bus, std::string label) {
        subscriptions_.Add(bus.Recieve([this, label](const auto& ref) {
            Add(label + " " + NameOf(ref));
            return rx::Return(rx::Unit{});
        }));
    }
    // These notices are only observed: the handler returns nothing, unlike the one in Async.
    template <class Property>
    void Notice(const Property& property, std::string label) {
        subscriptions_.Add(property.AsObservable().Subscribe(
            [this, label](const auto& ref) { Add(label + " " + NameOf(ref)); }));
    }
    template <class Bus>
    void Plain(Bus& bus, std::string label) {
        subscriptions_.Add(bus.ReceiveAsObservable().Subscribe(
            [this, label](const auto& ref) { Add(label + " " + NameOf(ref)); }));
    }

    std::vector<std::string> lines_;
    // Declared after lines_, so it is destroyed first; the handlers hold this and write to lines_.
    rx::CompositeDisposable subscriptions_;
};

// A 1000 x 2000 Android screen, the Ui manager made, and templates of every window and screen
// kind: "UI/Window/Modal" (a plain window of Modal type), "UI/Window/Modeless", "UI/Window/Free",
// "UI/Window/Dialog" (a ModalWindow), "UI/Window/Overlay"; stack screens "UI/Screen/A" to
// "UI/Screen/D", "UI/Screen/Free", the modal screen "UI/Screen/Dialog", and "UI/Screen/Button" and
// "UI/Screen/LowButton", whose child "Button" sits in the middle of the screen or 300 units below.
class PresentationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The switch is reached through a static call, not through the fixture, so it is set here
        // and again in TearDown; a test that turns it off does not pass that on to the next.
        Dravo::Utilities::Android::BackKeyHelper::Enabled().SetValue(true);
        engine::Screen::Current().SetSize(1000, 2000);
        engine::Application::Current().SetPlatform(engine::RuntimePlatform::Android);
        RegisterTemplate("UI/Window/Modal", [](engine::GameObject& root) {
            AddCanvas(root);
            // TestWindow has no kind of its own, so the template has to write one.
            root.AddComponent<TestWindow>()->SetType(URP::Window::WindowType::Modal);
        });
        RegisterTemplate("UI/Window/Modeless", [](engine::GameObject& root) {
            AddCanvas(root);
            root.AddComponent<URP::Window::ModelessWindow>();
        });
        RegisterTemplate("UI/Window/Dialog", [](engine::GameObject& root) {
            AddCanvas(root);
            root.AddComponent<URP::Window::ModalWindow>();
        });
        RegisterTemplate("UI/Window/Overlay", [](engine::GameObject& root) {
            AddCanvas(root);
            root.AddComponent<URP::Window::Overlay>();
        });
        // Screens with one button, in the middle or 300 units below it.
        for (const auto& [path, offset] :
             {std::pair{"UI/Screen/Button", 0.0f}, std::pair{"UI/Screen/LowButton", -300.0f}}) {
            // The offset is captured by value, so the builder does not depend on the loop's
            // temporary pairs. With 0 the button is centred, with -300 it sits 300 units lower.
            RegisterTemplate(path, [offset](engine::GameObject& root) {
                root.AddComponent<URP::Screen::ModelessScreen>();
                auto& button = engine::GameObject::Create("Button", &root.transform());
                auto* rect = button.AddComponent<ui::RectTransform>();
                rect->SetSizeDelta({200, 100});
                rect->SetAnchoredPosition({0, offset});
                button.AddComponent<ui::Image>();
                button.AddComponent<ui::Button>();
            });
        }
        // Built without AddCanvas: a free window gets a canvas but no raycaster, unlike the other
        // window templates here.
        RegisterTemplate("UI/Window/Free", [](engine::GameObject& root) {
            root.AddComponent<ui::Canvas>();
            root.AddComponent<URP::Window::FreeWindow>();
        });
        // The name only goes into the path. The four screens are built alike, so tests tell them
        // apart by object name.
        for (const char* name : {"A", "B", "C", "D"})
            RegisterTemplate(std::string("UI/Screen/") + name, [](engine::GameObject& root) {
                root.AddComponent<URP::Screen::ModelessScreen>();
            });
        RegisterTemplate("UI/Screen/Free",
                         [](engine::GameObject& root) { root.AddComponent<URP::Screen::FreeScreen>(); });
        RegisterTemplate("UI/Screen/Dialog",
                         [](engine::GameObject& root) { root.AddComponent<URP::Screen::ModalScreen>(); });
        ui_ = &Dravo::Di::DiExtends::GetManager<URP::Ui::Ui>(*this);
        // Started before the test body runs, so notices from the first window or screen a test
        // opens are already recorded.
        log_ = std::make_unique<BusLog>(*ui_);
    }

    void TearDown() override {
        // The log has to go first, while the buses it subscribed to are still there; the base
        // class then takes the engine down.
        log_.reset();
        EngineTest::TearDown();
        Dravo::Utilities::Android::BackKeyHelper::Enabled().SetValue(true);
    }

    URP::Ui::Ui& GetUi() { return *ui_; }
    URP::Scene::ScenePresenter& Presenter() { return ui_->ScenePresenter(); }
    BusLog& Log() { return *log_; }

    // A window of that kind renamed `name` (before its first frame, so its handle has the name).
    URP::Window::WindowPresenterBase& OpenWindow(const std::string& kind, const std::string& name = "") {
        auto& window = Presenter().OpenWindow("UI/Window/" + kind);
        // An empty name leaves the object with the name it was created with.
        if (!name.empty()) window.gameObject().SetName(name);
        return window;
    }
    // Opens the screen and returns it once emitted (null when the stream did not emit).
    URP::Screen::ScreenPresenterBase* OpenScreen(URP::Window::WindowPresenterBase& window,
                                                 const std::string& name) {
        // The result is read as soon as Subscribe returns, so only a screen emitted during that
        // call is handed back. A test that gets null may still have an opening under way.
        URP::Screen::ScreenPresenterBase* opened = nullptr;
        window.OpenScreenAsObservable("UI/Screen/" + name)
            .Subscribe([&](const auto& screen) { opened = screen.Get(); })
            .Detach();
        return opened;
    }
    // Closes the screen through its stream.
    static void Close(URP::Screen::ScreenPresenterBase& screen) {
        // The Unit carries no data, hence the empty handler. Nothing is waited for here, so a
        // close that takes frames needs the test to run them.
        screen.CloseAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
    }
    // Keeps the order and length of the stack: an empty reference becomes "<gone>" instead of
    // being skipped, so positions still match.
    static std::vector<std::string> Names(const std::vector<URP::Scene::ScenePresenter::WindowRef>& stack) {
        std::vector<std::string> names;
        for (const auto& window : stack) names.push_back(window ? window->gameObject().name() : "<gone>");
        return names;
    }
    static void AddCanvas(engine::GameObject& root) {
        root.AddComponent<ui::Canvas>();
        root.AddComponent<ui::GraphicRaycaster>();
    }
    static void PressBack() { engine::Input::Current().PressBackKey(); }

private:
    // Not owned: the manager is obtained through DiExtends, and this is only its address. It is
    // null until SetUp has run, so the accessors below the fixture's SetUp must not be used
    // earlier.
    URP::Ui::Ui* ui_ = nullptr;
    // Held by pointer so that it can be made after the manager and ended before the engine,
    // whatever the order of the members.
    std::unique_ptr<BusLog> log_;
};

}  // namespace qx::testing
