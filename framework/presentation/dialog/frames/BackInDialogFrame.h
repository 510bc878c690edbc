#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/core/event/SubjectProperty.h"
#include "framework/presentation/dialog/IDialogFrame.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/PresenterHelper.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Resources.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Return.h"

namespace Common::Ui::Dialog {

// Several screens queued in one window and shown one after another: each BackInAsObservable
// queues a screen at the bottom of the window's stack, and ShowAsObservable brings up the top
// one; each later screen comes up when the one above it has been destroyed. Every screen that
// comes up is activated, handed to its open action and relayed to the ShowAsObservable
// subscriber; the queue completes, and closes its window, when the last screen has gone.
//
// Owned by its caller through a std::shared_ptr; the queued screens' subscriptions hold it and
// end with the window.
template <class T>
class BackInDialogFrame : public std::enable_shared_from_this<BackInDialogFrame<T>> {
public:
    using WindowRef = engine::Handle<Dravo::URP::Window::WindowPresenterBase>;
    using ScreenRef = engine::Handle<Dravo::URP::Screen::ScreenPresenterBase>;
    using OpenActionType = std::function<void(const engine::Handle<T>&)>;

    explicit BackInDialogFrame(std::string windowPath) : _windowPath(std::move(windowPath)) {}
    // For a window that is already open.
    explicit BackInDialogFrame(WindowRef window) : windowPresenter_(std::move(window)) {}
    virtual ~BackInDialogFrame() = default;
    BackInDialogFrame(const BackInDialogFrame&) = delete;
    BackInDialogFrame& operator=(const BackInDialogFrame&) = delete;

    const std::string& WindowPath() const { return _windowPath; }
    const WindowRef& WindowPresenter() const { return windowPresenter_; }
    void SetWindowPresenter(WindowRef window) { windowPresenter_ = std::move(window); }

    // Cold. On subscription: opens the window when needed and queues the screen, inactive, at
    // the bottom of its stack; gives one unit and completes at once. `openAction` is called with
    // the screen's frame interface when that screen comes up. A template that cannot be had fails
    // the stream (logged); a screen that is not a T is logged when it comes up.
    rx::Observable<rx::Unit> BackInAsObservable(const engine::Template* screen, OpenActionType openAction) {
        std::shared_ptr<BackInDialogFrame> self = this->shared_from_this();
        return rx::Create<rx::Unit>([self, screen, openAction](rx::Observer<rx::Unit> observer) {
            try {
                auto& window = self->OpenWindowIfEmpty();
                // Set when the window refuses the screen inside the call; a later failure finds the
                // stream ended.
                auto failed = std::make_shared<bool>(false);
                window.OpenBackInScreenAsObservable(screen)
                    .Subscribe(
                        [self, openAction](const ScreenRef& queued) { self->ComeUp(queued, openAction); },
                        [observer, failed](std::exception_ptr error) {
                            *failed = true;
                            observer.OnError(std::move(error));
                        })
                    .AddTo(window);
                if (*failed) return rx::Disposable::Empty();
            } catch (...) {
                engine::Debug::LogException(std::current_exception());
                observer.OnError(std::current_exception());
                return rx::Disposable::Empty();
            }
            observer.OnNext(rx::Unit{});
            observer.OnCompleted();
            return rx::Disposable::Empty();
        });
    }
    rx::Observable<rx::Unit> BackInAsObservable(std::string_view screenPath, OpenActionType openAction) {
        return BackInAsObservable(engine::Resources::Current().Load(screenPath), std::move(openAction));
    }

    // Cold. On subscription: with nothing queued, force-closes the window and completes without a
    // value. Otherwise sets the top screen up and relays, in queue order, each screen's frame
    // interface as it comes up; completes when the window's last screen has been destroyed, the
    // window being closed at that moment.
    rx::Observable<engine::Handle<T>> ShowAsObservable() {
        std::shared_ptr<BackInDialogFrame> self = this->shared_from_this();
        return rx::Create<engine::Handle<T>>([self](rx::Observer<engine::Handle<T>> observer) {
            try {
                auto& window = self->OpenWindowIfEmpty();
                auto* top = window.ActiveScreen();
                if (top == nullptr) {
                    window.ForceCloseAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
                    observer.OnCompleted();
                    return rx::Disposable::Empty();
                }
                self->openSubject_.AsObservable()
                    .Subscribe([observer](const engine::Handle<T>& frame) { observer.OnNext(frame); })
                    .AddTo(window);
                const WindowRef windowRef(&window);
                window.Helper()
                    ->OnScreenAllDestroyed()
                    .Subscribe([windowRef, observer](const WindowRef&) {
                        if (auto* closing = windowRef.Get())
                            closing->CloseAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
                        observer.OnCompleted();
                    })
                    .AddTo(window);
                const ScreenRef topRef(top);
                top->SetupAsObservable()
                    .Subscribe([topRef](const rx::Unit&) {
                        if (auto* screen = topRef.Get()) screen->gameObject().SetActive(true);
                    })
                    .AddTo(window);
            } catch (...) {
                engine::Debug::LogException(std::current_exception());
                observer.OnError(std::current_exception());
            }
            return rx::Disposable::Empty();
        });
    }

protected:
    // The screen as T; lang::InvalidCastException when it is not one.
    virtual T& ReturnFrame(Dravo::URP::Screen::ScreenPresenterBase& screen) {
        if (auto* frame = dynamic_cast<T*>(&screen)) return *frame;
        throw lang::InvalidCastException("the queued screen '" + screen.gameObject().name() +
                                         "' is not the dialog this queue shows");
    }
    // Publishes the frame interface to the ShowAsObservable subscriber.
    virtual void OpenAction(T& frame) { openSubject_.Observer().OnNext(engine::Handle<T>(&frame)); }

private:
    Dravo::URP::Window::WindowPresenterBase& OpenWindowIfEmpty() {
        if (auto* window = windowPresenter_.Get()) return *window;
        auto& ui = Dravo::Di::DiExtends::GetManager<Dravo::URP::Ui::Ui>(*this);
        auto& window = ui.ScenePresenter().OpenWindow(_windowPath);
        windowPresenter_ = WindowRef(&window);
        return window;
    }

    void ComeUp(const ScreenRef& queued, const OpenActionType& openAction) {
        auto* screen = queued.Get();
        if (screen == nullptr) return;
        screen->gameObject().SetActive(true);
        T* frame = nullptr;
        try {
            frame = &ReturnFrame(*screen);
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
            return;
        }
        const engine::Handle<T> delivered(frame);
        OpenAction(*frame);
        if (openAction && delivered) openAction(delivered);
    }

    std::string _windowPath;
    WindowRef windowPresenter_;
    Dravo::Event::SubjectProperty<engine::Handle<T>> openSubject_;
};

}  // namespace Common::Ui::Dialog
