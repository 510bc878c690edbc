#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/container/DiExtends.h"
#include "framework/presentation/dialog/IDialogFrame.h"
#include "framework/presentation/scene/ScenePresenter.h"
#include "framework/presentation/screen/ScreenPresenterBase.h"
#include "framework/presentation/ui/Ui.h"
#include "framework/presentation/window/WindowPresenterBase.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/objects/Handle.h"
#include "platform/lang/Exceptions.h"
#include "platform/rx/observables/Create.h"
#include "platform/rx/operators/Take.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Common::Ui::Dialog {

// One dialog: the window and the screen template to open, and the texts the concrete frame binds
// to the screen. Subscribing OpenAsObservable opens the screen (and the window first, when the
// frame has none yet) and delivers the screen's frame interface T once.
//
// A frame is owned by its caller through a std::shared_ptr (the factory's are); the bindings it
// makes on opening hold it too and end with the screen, so a frame outlives its open dialogs.
template <class T>
class DialogFrameBase : public std::enable_shared_from_this<DialogFrameBase<T>> {
public:
    using WindowRef = engine::Handle<Dravo::URP::Window::WindowPresenterBase>;
    using ScreenRef = engine::Handle<Dravo::URP::Screen::ScreenPresenterBase>;
    // A text starts absent; an absent text clears its label.
    using ReactiveText = rx::ReactiveProperty<std::optional<std::string>>;

    DialogFrameBase(std::string windowPath, std::string screenPath)
        : _windowPath(std::move(windowPath)), _screenPath(std::move(screenPath)) {}
    // For a window that is already open; the frame never opens one of its own.
    DialogFrameBase(WindowRef window, std::string screenPath)
        : _screenPath(std::move(screenPath)), windowPresenter_(std::move(window)) {}
    virtual ~DialogFrameBase() = default;
    DialogFrameBase(const DialogFrameBase&) = delete;
    DialogFrameBase& operator=(const DialogFrameBase&) = delete;

    // Empty for a frame made for a window.
    const std::string& WindowPath() const { return _windowPath; }
    const std::string& ScreenPath() const { return _screenPath; }
    // Null until the first opening of a frame made from a path, and once the window is gone.
    const WindowRef& WindowPresenter() const { return windowPresenter_; }
    void SetWindowPresenter(WindowRef window) { windowPresenter_ = std::move(window); }

    // Cold. On subscription: opens the window when the frame has none (or it is gone), pushes the
    // screen into it and, once the screen is up, binds it (OpenAction) and delivers its frame
    // interface, then completes. A template that cannot be had is logged and fails the stream;
    // so does a screen that is not a T or lacks an element the frame needs. Disposing the
    // subscription does not stop an opening under way.
    rx::Observable<engine::Handle<T>> OpenAsObservable() {
        std::shared_ptr<DialogFrameBase> self = this->shared_from_this();
        return rx::Create<engine::Handle<T>>([self](rx::Observer<engine::Handle<T>> observer) {
            try {
                auto& window = self->OpenWindowIfEmpty();
                window.OpenScreenAsObservable(self->_screenPath)
                    .Subscribe([self, observer](const ScreenRef& screen) { self->Deliver(screen, observer); },
                               [observer](std::exception_ptr error) { observer.OnError(std::move(error)); })
                    .AddTo(window);
            } catch (...) {
                engine::Debug::LogException(std::current_exception());
                observer.OnError(std::current_exception());
            }
            return rx::Disposable::Empty();
        });
    }

protected:
    // Binds the frame's texts and buttons to the opened screen; bindings go to its Disposables.
    virtual void OpenAction(T& frame) = 0;
    // The screen as T; lang::InvalidCastException when it is not one.
    virtual T& ReturnFrame(Dravo::URP::Screen::ScreenPresenterBase& screen) {
        if (auto* frame = dynamic_cast<T*>(&screen)) return *frame;
        throw lang::InvalidCastException("the screen of '" + _screenPath +
                                         "' is not the dialog this frame opens");
    }

    // When the screen has closed: `onClosed` (if any), then the window closes.
    void CloseWindowOnClosed(T& frame, std::function<void()> onClosed = {}) {
        std::shared_ptr<DialogFrameBase> self = this->shared_from_this();
        frame.CloseSubject()
            .AsObservable()
            .Take(1)
            .Subscribe([self, onClosed = std::move(onClosed)](const rx::Unit&) {
                if (onClosed) onClosed();
                self->CloseWindow();
            })
            .AddTo(frame.Disposables());
    }
    // The answer's ending: the screen closes, then its window.
    void CloseChain(T& frame, std::function<void()> onClosed = {}) {
        CloseWindowOnClosed(frame, std::move(onClosed));
        frame.CloseAsObservable().Subscribe([](const rx::Unit&) {}).AddTo(frame.Disposables());
    }
    // The close chain on the first value of `answer`, for as long as the screen lives.
    template <class U>
    void CloseChainOn(const rx::Observable<U>& answer, T& frame, std::function<void()> onClosed = {}) {
        std::shared_ptr<DialogFrameBase> self = this->shared_from_this();
        const engine::Handle<T> screen(&frame);
        answer.Take(1)
            .Subscribe([self, screen, onClosed = std::move(onClosed)](const U&) {
                if (auto* opened = screen.Get()) self->CloseChain(*opened, onClosed);
            })
            .AddTo(frame.Disposables());
    }

private:
    Dravo::URP::Window::WindowPresenterBase& OpenWindowIfEmpty() {
        if (auto* window = windowPresenter_.Get()) return *window;
        auto& ui = Dravo::Di::DiExtends::GetManager<Dravo::URP::Ui::Ui>(*this);
        auto& window = ui.ScenePresenter().OpenWindow(_windowPath);
        windowPresenter_ = WindowRef(&window);
        return window;
    }

    void CloseWindow() {
        if (auto* window = windowPresenter_.Get())
            window->CloseAsObservable().Subscribe([](const rx::Unit&) {}).Detach();
    }

    void Deliver(const ScreenRef& screen, const rx::Observer<engine::Handle<T>>& observer) {
        engine::Handle<T> delivered;
        try {
            auto* opened = screen.Get();
            if (opened == nullptr)
                throw lang::NullReferenceException("the screen of '" + _screenPath + "' is gone");
            T& frame = ReturnFrame(*opened);
            OpenAction(frame);
            delivered = engine::Handle<T>(&frame);
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
            observer.OnError(std::current_exception());
            return;
        }
        observer.OnNext(delivered);
        observer.OnCompleted();
    }

    std::string _windowPath;
    std::string _screenPath;
    WindowRef windowPresenter_;
};

}  // namespace Common::Ui::Dialog
