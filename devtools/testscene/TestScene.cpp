/*
 * Exercises the window and screen stacks with sample dialogs. A navigation event wakes the scene,
 * which makes its overlay guard, opens the tutorial window, registers event loggers and opens the
 * home window. The dialog methods open a window, push a screen, cast it to its dialog interface,
 * fill its labels and subscribe to its buttons. Windows are passed to callbacks as handles and
 * looked up again there, because they may have been destroyed in the meantime. Subscriptions end
 * with the window, with the screen's disposables or with the logger group.
 */
#include "devtools/testscene/TestScene.h"

#include <cstdio>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/DictionaryExtentions.h"
#include "framework/core/scene/SceneFlow.h"
#include "framework/presentation/dialog/screens/IConfirm.h"
#include "framework/presentation/dialog/screens/IInput.h"
#include "framework/presentation/dialog/screens/IProgress.h"
#include "framework/presentation/dialog/screens/IYesNo.h"
#include "framework/presentation/guard/OverlayGuardService.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/PresenterHelper.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/Take.h"
#include "platform/rx/operators/Where.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/widgets/Button.h"

namespace Vorezi::Scene {

namespace {

namespace Window = Dravo::URP::Window;
namespace Screen = Dravo::URP::Screen;
namespace DIalog = Dravo::URP::DIalog;
using WindowRef = engine::Handle<Window::WindowPresenterBase>;
using ScreenRef = engine::Handle<Screen::ScreenPresenterBase>;

Dravo::URP::Ui::Ui& TheUi(const engine::Component& anchor) {
    return Dravo::Di::DiExtends::GetManager<Dravo::URP::Ui::Ui>(anchor);
}

// A template may lack a label; its text is then dropped without an error.
void SetLabel(ui::RichText* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

// The caption inside a button of the screen's template.
void SetButtonLabel(ui::Button* button, const std::string& text) {
    if (button == nullptr) return;
    if (auto* label = button->GetComponentInChildren<ui::RichText>(true)) label->SetText(text);
}

// Sets texts only; activating the screen and subscribing to its button are left to the caller.
void Fill(DIalog::IConfirm& confirm, const std::string& title, const std::string& body, const std::string& ok) {
    SetLabel(confirm.Title(), title);
    SetLabel(confirm.Body(), body);
    SetButtonLabel(confirm.OkButton(), ok);
}

// A window that has already gone is left alone, so a late or repeated call does nothing.
void CloseWindow(const WindowRef& window) {
    // The close is done inside the call (the window and its screens destroyed at once).
    if (Window::WindowPresenterBase* open = window.Get()) (void)open->CloseAsObservable().Subscribe();
}

// Once the screen has closed (by its template or anybody else), `then` runs; both subscriptions
// end with the screen.
void AfterClosed(DIalog::IDialogFrame& frame, std::function<void()> then) {
    frame.CloseSubject().AsObservable().Take(1).Subscribe([then](rx::Unit) { then(); }).AddTo(frame.Disposables());
}

// An OK click alone closes nothing: after it, the window closes once the screen has closed.
void CloseWindowAfterOk(DIalog::IConfirm& confirm, const WindowRef& window) {
    ui::Button* ok = confirm.OkButton();
    if (ok == nullptr) return;
    // The plain pointer is good for as long as the click subscription, which is held in this
    // screen's disposables.
    DIalog::IConfirm* screen = &confirm;
    ok->OnClickAsObservable()
        .Take(1)
        .Subscribe([screen, window](rx::Unit) { AfterClosed(*screen, [window] { CloseWindow(window); }); })
        .AddTo(confirm.Disposables());
}

// After an OK click the screen's close is watched, with nothing to do.
void WatchAfterOk(DIalog::IConfirm& confirm) {
    ui::Button* ok = confirm.OkButton();
    if (ok == nullptr) return;
    DIalog::IConfirm* screen = &confirm;
    ok->OnClickAsObservable()
        .Take(1)
        .Subscribe([screen](rx::Unit) { AfterClosed(*screen, [] {}); })
        .AddTo(confirm.Disposables());
}

// Gives null both for an empty handle and for a screen of another kind, so callers need a single
// check.
template <class Frame>
Frame* As(const ScreenRef& screen) {
    return dynamic_cast<Frame*>(screen.Get());
}

// Returns void, so that a callback can log and leave in one return statement.
void LogMissing(const char* path) { engine::Debug::LogError(std::string("TestScene: the screen is not a dialog of its kind: ") + path); }

// A confirm screen with the shared texts, pushed on the window, which it closes after OK.
void PushConfirm(Window::WindowPresenterBase& window, const std::string& title, const std::string& body,
                 const std::string& ok) {
    const WindowRef held(&window);
    // The texts are captured by value, since the screen may arrive after the caller's strings have
    // gone.
    window.OpenScreenAsObservable(TestScene::ConfirmScreenPath)
        .Subscribe([held, title, body, ok](const ScreenRef& screen) {
            auto* confirm = As<DIalog::IConfirm>(screen);
            if (confirm == nullptr) return LogMissing(TestScene::ConfirmScreenPath);
            Fill(*confirm, title, body, ok);
            // The handle, not the window reference, goes into the close action, which runs only
            // after a click and a close.
            CloseWindowAfterOk(*confirm, held);
        })
        .AddTo(window);
}

constexpr const char* ConfirmTitle = "Confirm";
constexpr const char* ConfirmBody = "ボタンを押して閉じる";
// Also the caption of the No button in the yes/no and input dialogs.
constexpr const char* ConfirmOk = "閉じるボタン";

}  // namespace

TestScene::TestScene() = default;
// Defined here because destroying what guard_ owns needs the complete OverlayGuardService type.
TestScene::~TestScene() = default;

void TestScene::Awake() {
    // Runs at each navigation event, not just the first, so WakeUp has to cope with being
    // repeated.
    Dravo::Procedure::Scene::SceneFlow::SubscribeNavigated(*this, [this](const auto&) { WakeUp(); });
}

void TestScene::OnDestroy() { loggers_.Dispose(); }

void TestScene::WakeUp() {
    // On a repeated wake the new guard is built before the old one is destroyed by the assignment.
    guard_ = std::make_unique<Dravo::URP::Guard::OverlayGuardService>(transform());
    // On the first wake this window opens with no loggers in place, while the home window below
    // opens with them registered.
    ShowTutorialWindow();
    RegisterLoggers();
    Window::WindowPresenterBase& home = TheUi(*this).ScenePresenter().OpenWindow(HomeWindowPath);
    engine::Debug::Log(home.gameObject().name() + "が生成されました");
}

void TestScene::RegisterLoggers() {
    // Clear ends the subscriptions of an earlier wake but leaves the group usable, so events are
    // not logged twice. Dispose, used in OnDestroy, would close the group for good.
    loggers_.Clear();
    auto& ui = TheUi(*this);
    auto& windows = ui.WindowEvent()->WindowTrigger();
    auto& screens = ui.ScreenEvent()->ScreenTrigger();
    // Makes a handler that logs its line and answers with a stream of one Unit, the sign that its
    // work is done. Only the pointer is captured, so the line must be a literal or live as long as
    // the handler.
    auto logged = [](const char* line) {
        return [line](const auto&) {
            engine::Debug::Log(line);
            return rx::Return(rx::Unit{});
        };
    };
    // Answers with a stream that completes without a value, for events that are handled but not
    // logged.
    auto empty = [](const auto&) { return rx::Empty<rx::Unit>(); };
    // The two change events are only observed, so these callbacks return nothing; the Recieve
    // handlers below must return a stream.
    loggers_.Add(windows.OnScreenWillChange().ReceiveAsObservable().Subscribe(
        [](const WindowRef&) { engine::Debug::Log("OnScreenWillChange."); }));
    loggers_.Add(windows.OnScreenDidChanged().ReceiveAsObservable().Subscribe(
        [](const WindowRef&) { engine::Debug::Log("OnScreenDidChange."); }));
    loggers_.Add(screens.OnMoveOut().Recieve(logged("OnMoveOutが呼ばれた")));
    loggers_.Add(screens.OnBackIn().Before().Recieve(logged("OnBeforeBackIn呼ばれた")));
    loggers_.Add(windows.OnOpen().Do().Recieve(logged("OnOpen呼ばれた")));
    loggers_.Add(windows.OnOpenOut().Recieve(empty));
    loggers_.Add(windows.OnCloseIn().Do().Recieve(empty));
}

void TestScene::ShowTutorialWindow() {
    Window::WindowPresenterBase& window = TheUi(*this).ScenePresenter().OpenWindow(TutorialWindowPath);
    PushConfirm(window, ConfirmTitle, ConfirmBody, ConfirmOk);
}

// The same confirm dialog as the tutorial's, on the dialog window instead.
void TestScene::ShowConfirmDialog() {
    Window::WindowPresenterBase& window = TheUi(*this).ScenePresenter().OpenWindow(DialogWindowPath);
    PushConfirm(window, ConfirmTitle, ConfirmBody, ConfirmOk);
}

// No closes the window once the yes/no screen has closed. OK instead pushes a confirm screen on
// the same window, and that screen's OK leads to the window's close.
void TestScene::ShowEitherDialog() {
    Window::WindowPresenterBase& window = TheUi(*this).ScenePresenter().OpenWindow(DialogWindowPath);
    const WindowRef held(&window);
    window.OpenScreenAsObservable(YesNoScreenPath)
        .Subscribe([held](const ScreenRef& screen) {
            auto* yesNo = As<DIalog::IYesNo>(screen);
            if (yesNo == nullptr) return LogMissing(YesNoScreenPath);
            SetLabel(yesNo->Title(), "Either");
            SetLabel(yesNo->Body(), ConfirmBody);
            // Only No gets a caption here; OK keeps the one from the template.
            SetButtonLabel(yesNo->NoButton(), ConfirmOk);
            if (ui::Button* no = yesNo->NoButton()) {
                no->OnClickAsObservable()
                    .Take(1)
                    .Subscribe([yesNo, held](rx::Unit) { AfterClosed(*yesNo, [held] { CloseWindow(held); }); })
                    .AddTo(yesNo->Disposables());
            }
            if (ui::Button* ok = yesNo->OkButton()) {
                ok->OnClickAsObservable()
                    .Take(1)
                    .Subscribe([held](rx::Unit) {
                        // The window stays open here: PushConfirm takes over the duty of closing
                        // it.
                        if (auto* open = held.Get()) PushConfirm(*open, ConfirmTitle, ConfirmBody, ConfirmOk);
                    })
                    .AddTo(yesNo->Disposables());
            }
        })
        .AddTo(window);
}

// A timer fills the bar, and the window closes when the screen closes after the bar is full.
// Nothing in this method closes the screen itself.
void TestScene::ShowProgressDialog() {
    Window::WindowPresenterBase& window = TheUi(*this).ScenePresenter().OpenWindow(DialogWindowPath);
    const WindowRef held(&window);
    window.OpenScreenAsObservable(ProgressScreenPath)
        .Subscribe([held](const ScreenRef& screen) {
            auto* progress = As<DIalog::IProgress>(screen);
            if (progress == nullptr) return LogMissing(ProgressScreenPath);
            SetLabel(progress->Title(), "Progress");
            SetLabel(progress->Body(), "ローディング中...");
            // Single precision, as the bar holds it: 1 is passed at the 101st step (1.01).
            rx::Interval(0.05)
                .Subscribe([progress, held, watched = false](std::int64_t) mutable {
                    // From 0, the 101 steps of 0.05 s take about 5.05 s to pass 1. The amount is
                    // not capped and goes on rising until the screen's disposables end the timer.
                    rx::ReactiveProperty<float>& amount = progress->Amount();
                    amount.SetValue(amount.Value() + 0.01f);
                    // The flag lives in the mutable lambda and lets the close be watched once;
                    // without it each later tick would add one more subscription.
                    if (!watched && amount.Value() >= 1.0f) {
                        watched = true;
                        AfterClosed(*progress, [held] { CloseWindow(held); });
                    }
                })
                .AddTo(progress->Disposables());
        })
        .AddTo(window);
}

// No closes the window after the screen has closed. A success shows the entered values in a
// confirm screen that ends the dialog, and a failure shows a message and leaves the window open.
void TestScene::ShowInputDialog() {
    Window::WindowPresenterBase& window = TheUi(*this).ScenePresenter().OpenWindow(DialogWindowPath);
    const WindowRef held(&window);
    window.OpenScreenAsObservable(InputScreenPath)
        .Subscribe([held](const ScreenRef& screen) {
            auto* input = As<DIalog::IInput>(screen);
            if (input == nullptr) return LogMissing(InputScreenPath);
            SetLabel(input->Title(), "Input");
            SetLabel(input->Body(), "入力してください　空白の場合は確認ダイアログが出ます");
            SetButtonLabel(input->NoButton(), ConfirmOk);
            if (ui::Button* no = input->NoButton()) {
                no->OnClickAsObservable()
                    .Take(1)
                    .Subscribe([input, held](rx::Unit) { AfterClosed(*input, [held] { CloseWindow(held); }); })
                    .AddTo(input->Disposables());
            }
            // There is no Take(1), so each success pushes a confirm screen for as long as the
            // input screen lives.
            input->SuccessAsObservable()
                .Subscribe([held](const DIalog::IInput::Dictionary& entered) {
                    if (auto* open = held.Get())
                        PushConfirm(*open, "SuccessAsObservable",
                                    Dravo::Utilities::Extends::DictionaryExtentions::ToStringKeyValue(entered),
                                    ConfirmOk);
                })
                .AddTo(input->Disposables());
            input->FailureAsObservable()
                .Subscribe([held](const std::exception_ptr&) {
                    Window::WindowPresenterBase* open = held.Get();
                    if (open == nullptr) return;
                    // PushConfirm is not used here, because it would close the window after OK and
                    // take the input screen with it.
                    open->OpenScreenAsObservable(ConfirmScreenPath)
                        .Subscribe([](const ScreenRef& pushed) {
                            auto* confirm = As<DIalog::IConfirm>(pushed);
                            if (confirm == nullptr) return LogMissing(ConfirmScreenPath);
                            Fill(*confirm, "FailureAsObservable", "空白はNGです", ConfirmOk);
                            WatchAfterOk(*confirm);
                        })
                        .AddTo(*open);
                })
                .AddTo(input->Disposables());
            // Setup comes last, once the labels and handlers are in place. It is run on whichever
            // screen is active on the window, and its subscription belongs to the window.
            if (auto* open = held.Get())
                if (Screen::ScreenPresenterBase* top = open->ActiveScreen())
                    top->SetupAsObservable().Subscribe().AddTo(*open);
        })
        .AddTo(window);
}

// Puts three confirm screens on one window and closes the window when the last of them has been
// destroyed.
void TestScene::ShowRecursiveProcessDialog() {
    Window::WindowPresenterBase& window = TheUi(*this).ScenePresenter().OpenWindow(DialogWindowPath);
    for (int count = 1; count <= 3; ++count) {
        // The count is captured by value, so each screen keeps its own number: 1個目, 2個目, 3個目.
        window.OpenBackInScreenAsObservable(ConfirmScreenPath)
            .Subscribe([count](const ScreenRef& screen) {
                auto* confirm = As<DIalog::IConfirm>(screen);
                if (confirm == nullptr) return LogMissing(ConfirmScreenPath);
                confirm->SceneObject().SetActive(true);
                engine::Debug::Log(confirm->SceneObject().name());
                Fill(*confirm, ConfirmTitle, std::to_string(count) + "個目", "閉じる");
                // OK must not close the window here, as CloseWindowAfterOk would do so with other
                // screens still waiting.
                WatchAfterOk(*confirm);
            })
            .AddTo(window);
    }
    // Run once after the loop, for the active screen alone; with no active screen it is skipped.
    if (Screen::ScreenPresenterBase* top = window.ActiveScreen()) top->SetupAsObservable().Subscribe().AddTo(window);
    if (Window::PresenterHelper* helper = window.Helper()) {
        // The event brings the handle of the emptied window, so nothing has to be captured.
        // Without a helper this method leaves the window open.
        helper->OnScreenAllDestroyed()
            .Subscribe([](const WindowRef& emptied) { CloseWindow(emptied); })
            .AddTo(window);
    }
}

// Stacks a header and a footer screen on a free window, with no labels or buttons to set up.
void TestScene::ShowFreeWindow() {
    Window::WindowPresenterBase& window = TheUi(*this).ScenePresenter().OpenWindow(FreeWindowPath);
    const WindowRef held(&window);
    window.OpenScreenAsObservable(HeaderScreenPath)
        .Subscribe([held](const ScreenRef&) {
            // The footer is requested from the header's callback, which fixes their order; if the
            // window has gone by then, no footer is opened.
            if (auto* open = held.Get()) open->OpenScreenAsObservable(FooterScreenPath).Subscribe().AddTo(*open);
        })
        .AddTo(window);
}

}  // namespace Vorezi::Scene
