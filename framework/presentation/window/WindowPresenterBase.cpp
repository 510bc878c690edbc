/*
 * Runs one window from waking to destruction and keeps its screens in two lists: _stack, whose
 * front is the active screen, and _freeStack, whose screens bring no other back when destroyed.
 * Awake connects to the shared buses and starts initialisation, Start takes the handle and
 * publishes the opening once that has finished, and OnDestroy announces the end. The open methods
 * check and instantiate a template, list the screen and wait for its initialisation. When a listed
 * screen is destroyed, the bus leads to OnScreenDestroyed, which brings up the next one.
 */
#include "framework/presentation/window/WindowPresenterBase.h"

#include <algorithm>
#include <exception>
#include <string>

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/ListExtensions.h"
#include "framework/core/extends/SceneObjectExtensions.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "framework/presentation/ui/StackHandleComponent.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/ScreenTemplateMissingException.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Objects.h"
#include "platform/engine/resources/Resources.h"
#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/operators/First.h"
#include "platform/rx/operators/WhenAll.h"
#include "platform/rx/operators/Where.h"

namespace Dravo::URP::Window {

namespace {

using Extends = Utilities::Extends::SceneObjectExtensions;
using Lists = Utilities::Extends::ListExtensions;
using ScreenRef = WindowPresenterBase::ScreenRef;
using WindowRef = WindowPresenterBase::WindowRef;

template <class T>
T Same(const T& value) {
    return value;
}

constexpr const char* FreeBackInRefused = "FreeTypeのScreenはOpenBackInに対応していません。";

std::exception_ptr MissingScreenTemplate() {
    engine::Debug::LogError(ScreenTemplateMissingException::Message);
    return std::make_exception_ptr(ScreenTemplateMissingException());
}

// A template whose root has no screen component can make no screen: refused before anything
// changes, like a missing template.
std::exception_ptr ScreenComponentMissing(const engine::Template& source) {
    const std::string message = "the screen template '" + source.path() + "' has no screen component";
    engine::Debug::LogError(message);
    return std::make_exception_ptr(lang::NullReferenceException(message));
}

bool MakesAScreen(const engine::Template& source) {
    return engine::TemplateRootHas<Screen::ScreenPresenterBase>(source);
}

std::exception_ptr WindowGone() {
    return std::make_exception_ptr(lang::NullReferenceException("the window has been destroyed"));
}

// Emits the screen and completes once it is initialised (at once if it already is).
rx::Disposable EmitWhenInitialized(const ScreenRef& screen, const rx::Observer<ScreenRef>& observer) {
    return screen->IsInitialized()
        .AsObservable()
        .Where([](bool initialized) { return initialized; })
        .First()
        .Subscribe([screen, observer](bool) {
            observer.OnNext(screen);
            observer.OnCompleted();
        });
}

}  // namespace

Screen::ScreenPresenterBase* WindowPresenterBase::ActiveScreen() const {
    return _stack.empty() ? nullptr : _stack.front().Get();
}

// Only _stack is searched: a free screen or a null handle gives false, which keeps Awake's change
// handlers silent for it.
bool WindowPresenterBase::InStack(const ScreenRef& screen) const {
    return screen && std::find(_stack.begin(), _stack.end(), screen) != _stack.end();
}

// The buses are stored before anything is subscribed or published, since the handlers use them
// without a null check.
void WindowPresenterBase::Awake() {
    Helper_ = std::make_unique<PresenterHelper>(*this);
    // Has to come before Start, where the handle freezes the name: "DialogWindow(Clone)" is then
    // keyed as "DialogWindow" plus its id.
    Extends::RemoveCloneName(gameObject());
    auto& ui = Di::DiExtends::GetManager<Ui::Ui>(*this);
    WindowEvent_ = ui.WindowEvent();
    ScreenEvent_ = ui.ScreenEvent();

    auto& screens = ScreenEvent_->ScreenTrigger();
    // The screen buses serve all windows, so InStack picks out this one's screens; the unit is
    // returned in either case.
    auto willChange = [this](const ScreenRef& screen) {
        if (InStack(screen)) WindowEvent_->WindowTrigger().OnScreenWillChange().Publish(Self());
        return rx::Return(rx::Unit{});
    };
    screens.OnBackIn().Before().Recieve(willChange).AddTo(*this);
    screens.OnMoveIn().Before().Recieve(willChange).AddTo(*this);
    auto didChange = [this](const ScreenRef& screen) {
        if (InStack(screen)) WindowEvent_->WindowTrigger().OnScreenDidChanged().Publish(Self());
    };
    screens.OnBackIn().Complete().AsObservable().Subscribe(didChange).AddTo(*this);
    screens.OnMoveIn().Complete().AsObservable().Subscribe(didChange).AddTo(*this);
    screens.OnDestroyed()
        .ReceiveAsObservable()
        .Subscribe([this](const ScreenRef& screen) { OnScreenDestroyed(screen); })
        .AddTo(*this);

    // Completion, not the units, opens the gate, so the window counts as initialised only when the
    // Initialize publication has ended.
    WindowEvent_->WindowTrigger()
        .Initialize()
        .PublishAsyncAsObservable(Self())
        .Subscribe([](const rx::Unit&) {}, [this] { _initializeCommander.Done(); })
        .AddTo(*this);
}

void WindowPresenterBase::Start() {
    // An object already being destroyed takes no new component and keeps the empty handle.
    if (auto* source = Extends::AddDisallowMultipleComponent<Ui::StackHandleComponent>(gameObject()))
        Handle_ = source->Handle();
    // Works in either order: if initialisation is still running, OnOpen follows its end; if the
    // gate is already done, the subscription is answered at once. Handle_ is filled first because
    // OnOpen receivers such as the modal guard build their key from it.
    _initializeCommander
        .Subscribe(rx::Observer<rx::Unit>::Make([this](const rx::Unit&) {
            WindowEvent_->WindowTrigger()
                .OnOpen()
                .ExecuteAsObservable(Self(), Same<WindowRef>)
                .Subscribe([](const rx::Unit&) {})
                .AddTo(*this);
        }))
        .AddTo(*this);
}

void WindowPresenterBase::OnDestroy() {
    if (WindowEvent_) WindowEvent_->WindowTrigger().OnDestroyed().Publish(Self());
}

ScreenRef WindowPresenterBase::InstantiateScreen(const engine::Template& source) {
    engine::GameObject& made = engine::Instantiate(source, &transform(), false);
    auto* screen = made.GetComponent<Screen::ScreenPresenterBase>();
    if (screen == nullptr) {
        // Checked before the opening; a template that builds differently each time leaves nothing.
        engine::DestroyImmediate(&made);
        throw lang::NullReferenceException("the screen template '" + source.path() +
                                           "' has no screen component");
    }
    return ScreenRef(screen);
}

// The template is loaded at the call, but a null result is reported only to the subscriber.
rx::Observable<ScreenRef> WindowPresenterBase::OpenScreenAsObservable(std::string_view path) {
    return OpenScreenAsObservable(engine::Resources::Current().Load(path));
}

// Nothing opens until someone subscribes, and each subscription opens a screen of its own. The
// window is captured as a handle because it may be destroyed before then.
rx::Observable<ScreenRef> WindowPresenterBase::OpenScreenAsObservable(const engine::Template* source) {
    const WindowRef self = Self();
    return rx::Create<ScreenRef>([self, source](rx::Observer<ScreenRef> observer) {
        WindowPresenterBase* window = self.Get();
        if (window == nullptr) {
            observer.OnError(WindowGone());
            return rx::Disposable::Empty();
        }
        // Checked before the top screen moves out, so a failed opening leaves the window as it was.
        if (source == nullptr) {
            observer.OnError(MissingScreenTemplate());
            return rx::Disposable::Empty();
        }
        try {
            if (!MakesAScreen(*source)) {
                observer.OnError(ScreenComponentMissing(*source));
                return rx::Disposable::Empty();
            }
        } catch (...) {
            observer.OnError(std::current_exception());
            return rx::Disposable::Empty();
        }
        // Shared because open adds to it later, possibly after this function has returned.
        // Disposing it during the move-out cancels the opening; afterwards it only drops the wait
        // for initialisation, and the screen stays.
        auto pending = std::make_shared<rx::CompositeDisposable>();
        auto open = [self, source, observer, pending] {
            // Looked up afresh, since the move-out can take time and the window may be destroyed
            // meanwhile.
            WindowPresenterBase* window = self.Get();
            if (window == nullptr) {
                observer.OnError(WindowGone());
                return;
            }
            ScreenRef screen;
            try {
                screen = window->InstantiateScreen(*source);
            } catch (...) {
                observer.OnError(std::current_exception());
                return;
            }
            // With _stack [A], opening B gives [B, A] and B is the active screen; a free screen
            // goes to the end of _freeStack instead. Listing comes before the setup so that
            // InStack already recognises the screen when its events arrive.
            if (screen->Type() == Screen::ScreenType::Free) {
                Lists::AddTail(window->_freeStack, screen);
            } else {
                Lists::AddHead(window->_stack, screen);
            }
            // Tied to the window and not to pending: a subscriber that loses interest does not
            // stop the screen from being set up and shown.
            screen->SetupAsObservable()
                .Subscribe([screen](const rx::Unit&) {
                    if (auto* s = screen.Get()) s->gameObject().SetActive(true);
                })
                .AddTo(*window);
            pending->Add(EmitWhenInitialized(screen, observer));
        };
        if (window->_stack.empty()) {
            open();
        } else {
            // Here open is the completion handler, so the new screen is instantiated only after
            // the old top has moved out. An error goes to the observer and nothing is
            // instantiated.
            pending->Add(window->ScreenEvent_->ScreenTrigger()
                             .OnMoveOut()
                             .PublishAsyncAsObservable(window->_stack.front())
                             .Subscribe([](const rx::Unit&) {},
                                        [observer](std::exception_ptr error) { observer.OnError(error); },
                                        open));
        }
        return rx::Disposable(pending);
    });
}

rx::Observable<ScreenRef> WindowPresenterBase::OpenBackInScreenAsObservable(std::string_view path) {
    return OpenBackInScreenAsObservable(engine::Resources::Current().Load(path));
}

// Slips a screen in beneath the others without moving the top one out. With _stack [A], adding B
// gives [A, B]; B stays inactive and is set up and sent OnBackIn once A is destroyed.
rx::Observable<ScreenRef> WindowPresenterBase::OpenBackInScreenAsObservable(const engine::Template* source) {
    const WindowRef self = Self();
    return rx::Create<ScreenRef>([self, source](rx::Observer<ScreenRef> observer) {
        WindowPresenterBase* window = self.Get();
        if (window == nullptr) {
            observer.OnError(WindowGone());
            return rx::Disposable::Empty();
        }
        if (source == nullptr) {
            observer.OnError(MissingScreenTemplate());
            return rx::Disposable::Empty();
        }
        ScreenRef screen;
        try {
            if (!MakesAScreen(*source)) {
                observer.OnError(ScreenComponentMissing(*source));
                return rx::Disposable::Empty();
            }
            screen = window->InstantiateScreen(*source);
        } catch (...) {
            observer.OnError(std::current_exception());
            return rx::Disposable::Empty();
        }
        const bool free = screen->Type() == Screen::ScreenType::Free;
        Lists::AddTail(free ? window->_freeStack : window->_stack, screen);
        screen->gameObject().SetActive(false);
        if (free) {
            observer.OnError(std::make_exception_ptr(lang::ArgumentException(FreeBackInRefused)));
            return rx::Disposable::Empty();
        }
        return EmitWhenInitialized(screen, observer);
    });
}

// The destroy is requested at the call, whether or not anyone subscribes; the result completes
// without a unit.
rx::Observable<rx::Unit> WindowPresenterBase::CloseAsObservable() {
    engine::Destroy(&gameObject());
    return rx::Empty<rx::Unit>();
}

rx::Observable<rx::Unit> WindowPresenterBase::ForceCloseAsObservable() {
    const WindowRef self = Self();
    return rx::Create<rx::Unit>([self](rx::Observer<rx::Unit> observer) {
        WindowPresenterBase* window = self.Get();
        if (window == nullptr) {
            observer.OnError(WindowGone());
            return rx::Disposable::Empty();
        }
        // Collected first and subscribed to after the loop, so a screen leaving its list as it
        // closes does not disturb the iteration. Handles whose screen is gone are skipped.
        std::vector<rx::Observable<rx::Unit>> closes;
        for (const auto* list : {&window->_stack, &window->_freeStack})
            for (const ScreenRef& screen : *list)
                if (auto* s = screen.Get()) closes.push_back(s->ForceCloseAsObservable());
        // Nothing here is cancelled by the subscriber: each stream ends by itself.
        rx::WhenAll(std::move(closes))
            .Subscribe([observer](const rx::Unit&) { observer.OnNext(rx::Unit{}); },
                       [observer](std::exception_ptr error) { observer.OnError(error); },
                       [self, observer] {
                           // The window may have been destroyed while its screens closed; that
                           // ends as a plain completion, without OnForceClose.
                           WindowPresenterBase* window = self.Get();
                           if (window == nullptr) {
                               observer.OnCompleted();
                               return;
                           }
                           // Published ahead of the destroy so that receivers start while the
                           // window still exists.
                           window->WindowEvent_->WindowTrigger()
                               .OnForceClose()
                               .PublishAsyncAsObservable(self)
                               .Subscribe(observer)
                               .Detach();
                           engine::Destroy(&window->gameObject());
                       })
            .Detach();
        return rx::Disposable::Empty();
    });
}

// With _stack [C, B, A] and C destroyed, C is erased, OnScreenDestroyed is published, and B is set
// up and then sent OnBackIn. With [A] alone, OnScreenAllDestroyed follows instead. A screen not in
// _stack changes nothing.
void WindowPresenterBase::OnScreenDestroyed(const ScreenRef& screen) {
    const auto found = screen ? std::find(_stack.begin(), _stack.end(), screen) : _stack.end();
    if (found == _stack.end()) return;
    // Erased before publishing, so receivers that ask for the active screen no longer get the
    // destroyed one.
    _stack.erase(found);
    auto& windows = WindowEvent_->WindowTrigger();
    windows.OnScreenDestroyed().Publish(screen);
    if (_stack.empty()) {
        windows.OnScreenAllDestroyed().Publish(Self());
        return;
    }
    const ScreenRef top = _stack.front();
    Screen::ScreenPresenterBase* next = top.Get();
    if (next == nullptr) return;
    next->SetupAsObservable()
        .Subscribe([this, top](const rx::Unit&) {
            ScreenEvent_->ScreenTrigger()
                .OnBackIn()
                .ExecuteAsObservable(top, Same<ScreenRef>)
                .Subscribe([](const rx::Unit&) {})
                .AddTo(*this);
        })
        .AddTo(*this);
}

}  // namespace Dravo::URP::Window
