/*
 * Maintains the two window stacks mostly through bus events. Awake fetches the shared window and
 * screen events and wires each stack through SetupStack. OpenWindow then puts new modal and
 * modeless windows at the head, while destroy and screen-change events remove or reorder them.
 * OnBackKey reads the same stacks to choose the screen that hears of a back press.
 */
#include "framework/presentation/scene/ScenePresenter.h"

#include <algorithm>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/device/BackKeyHelper.h"
#include "framework/core/extends/ListExtensions.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"

namespace Dravo::URP::Scene {

namespace {

using Lists = Utilities::Extends::ListExtensions;
using WindowRef = ScenePresenter::WindowRef;

WindowRef Same(const WindowRef& window) { return window; }

}  // namespace

void ScenePresenter::Awake() {
    auto& ui = Di::DiExtends::GetManager<Ui::Ui>(*this);
    _windowEvent = ui.WindowEvent();
    _screenEvent = ui.ScreenEvent();
    // Needs _windowEvent to be set already, since SetupStack dereferences it.
    SetupStack(_modalStack);
    SetupStack(_modelessStack);
    Utilities::Android::BackKeyHelper::BackKeyAsObservable()
        .Subscribe([this](const rx::Unit&) { OnBackKey(); })
        .AddTo(*this);
}

// The handlers keep a reference to the stack, so pass only a member vector: it must live as long
// as the subscriptions tied to this component.
void ScenePresenter::SetupStack(std::vector<WindowRef>& stack) {
    auto& trigger = _windowEvent->WindowTrigger();
    trigger.OnDestroyed()
        .ReceiveAsObservable()
        .Subscribe([this, &stack](const WindowRef& window) {
            const auto found = std::find(stack.begin(), stack.end(), window);
            // Both stacks listen to the same bus, so a window of the other stack, or a Free one,
            // arrives here too and is ignored.
            if (!window || found == stack.end()) return;
            stack.erase(found);
            if (stack.empty()) return;
            // With [A, B], destroying A leaves B in front, and B runs OnCloseIn. An emptied stack
            // has returned above, so front() is valid.
            runs_.Add(_windowEvent->WindowTrigger()
                          .OnCloseIn()
                          .ExecuteAsObservable(stack.front(), Same)
                          .Subscribe([](const rx::Unit&) {}));
        })
        .AddTo(*this);
    trigger.OnScreenWillChange()
        .ReceiveAsObservable()
        .Subscribe([this, &stack](const WindowRef& window) {
            if (!window || std::find(stack.begin(), stack.end(), window) == stack.end()) return;
            // With [A, B, C] and a screen change in C, C moves to the front, and A and B each get
            // OnOpenOut.
            Lists::MoveHead(stack, window);
            // A copy: an OnOpenOut receiver may open or close windows.
            const std::vector<WindowRef> others(stack.begin() + 1, stack.end());
            for (const WindowRef& other : others)
                runs_.Add(_windowEvent->WindowTrigger().OnOpenOut().PublishAsyncAsObservable(other).Subscribe(
                    [](const rx::Unit&) {}));
        })
        .AddTo(*this);
}

Window::WindowPresenterBase& ScenePresenter::OpenWindow(std::string_view path) {
    return OpenWindow(engine::Resources::Current().Load(path));
}

Window::WindowPresenterBase& ScenePresenter::OpenWindow(const engine::Template* source) {
    // Checked before Instantiate, so a missing template leaves no object behind in the scene.
    if (source == nullptr) throw WindowTemplateMissingException();
    engine::GameObject& made = engine::Instantiate(*source);
    auto* window = made.GetComponent<Window::WindowPresenterBase>();
    if (window == nullptr)
        throw lang::NullReferenceException("the window template '" + source->path() +
                                           "' has no window component");
    switch (window->Type()) {
        case Window::WindowType::Free:
            break;
        case Window::WindowType::Modal:
            Lists::AddHead(_modalStack, WindowRef(window));
            break;
        case Window::WindowType::Modeless:
            Lists::AddHead(_modelessStack, WindowRef(window));
            break;
        default:
            throw lang::ArgumentOutOfRangeException(
                "Type: " + std::to_string(static_cast<int>(window->Type())) + " is not a window kind");
    }
    return *window;
}

void ScenePresenter::OnBackKey() {
    // Modal windows take precedence: while one is stacked, modeless windows get no back press,
    // even if the modal one cannot use it.
    const std::vector<WindowRef>& stack = _modalStack.empty() ? _modelessStack : _modalStack;
    if (stack.empty()) return;
    Window::WindowPresenterBase* top = stack.front().Get();
    Screen::ScreenPresenterBase* screen = top != nullptr ? top->ActiveScreen() : nullptr;
    // The press is dropped, not queued, when the front window is gone, has no active screen, or
    // its screen is out of control, as during a move-in or a close.
    if (screen == nullptr || !screen->CanControl().Value()) return;
    _screenEvent->ScreenTrigger().OnAndroidBack().Publish(Screen::ScreenPresenterBase::ScreenRef(screen));
}

}  // namespace Dravo::URP::Scene
