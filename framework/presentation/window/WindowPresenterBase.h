#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/presentation/screen/ScreenEvent.h"
#include "framework/presentation/ui/StackHandle.h"
#include "framework/presentation/utilities/Commander.h"
#include "framework/presentation/window/IWindow.h"
#include "framework/presentation/window/PresenterHelper.h"
#include "framework/presentation/window/WindowEvent.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/engine/resources/Template.h"

namespace Dravo::URP::Screen {
class ScreenPresenterBase;
}

namespace Dravo::URP::Window {

// A window: the component on the root of an instantiated window template. It keeps a stack of
// screens whose index 0 is the top (the active screen): a pushed screen goes on top after the
// previous top has moved out, a queued one goes to the bottom, and when the top is destroyed the
// next one backs in. Free screens are kept aside, in opening order. Its lifecycle runs on the
// process's one set of window buses (WindowTrigger):
//   wakes (Initialize; the gate completes) -> first frame (Handle set; OnOpen)
//   -> holds screens -> object destroyed (OnDestroyed).
class WindowPresenterBase : public engine::Component, public IWindow {
public:
    using WindowRef = engine::Handle<WindowPresenterBase>;
    using ScreenRef = engine::Handle<Screen::ScreenPresenterBase>;

    // Empty until the window's first frame.
    const Ui::StackHandle& Handle() const override { return Handle_; }
    WindowType Type() const override { return Type_; }
    // Changes only the field that the base Type reads.
    virtual void SetType(WindowType type) { Type_ = type; }

    // On subscription: the top screen moves out (OnMoveOut, awaited), then the template is
    // instantiated under the window and set up; emits the screen once it is initialised. A
    // missing template fails the stream with ScreenTemplateMissingException before anything
    // moves. Disposing drops the pending emission; an instantiated screen stays.
    rx::Observable<ScreenRef> OpenScreenAsObservable(const engine::Template* source);
    rx::Observable<ScreenRef> OpenScreenAsObservable(std::string_view path) override;
    // On subscription: the template is instantiated at the bottom of the stack, inactive; emits
    // the screen once it is initialised, which the window does when the screen reaches the top
    // (or the caller does through SetupAsObservable). Activating it is the caller's part. A Free
    // screen is refused with lang::ArgumentException and stays, inactive, in the free list.
    rx::Observable<ScreenRef> OpenBackInScreenAsObservable(const engine::Template* source);
    rx::Observable<ScreenRef> OpenBackInScreenAsObservable(std::string_view path);
    // Destroys the window with its screens (at the end of the frame) and returns a stream that
    // completes at once without a value.
    rx::Observable<rx::Unit> CloseAsObservable() override;
    // On subscription: force-closes every screen; a unit when all have closed, then OnForceClose
    // is published (its unit and completion relayed) and the window destroyed. A screen's error
    // reaches the subscriber and the window stays. Disposing cancels nothing.
    rx::Observable<rx::Unit> ForceCloseAsObservable() override;

    // Index 0 of the stack; null when the stack is empty.
    Screen::ScreenPresenterBase* ActiveScreen() const;
    // Null before the window wakes.
    PresenterHelper* Helper() const { return Helper_.get(); }
    Window::WindowEvent* WindowEvent() const { return WindowEvent_.get(); }
    Screen::ScreenEvent* ScreenEvent() const { return ScreenEvent_.get(); }

protected:
    WindowPresenterBase() = default;

    // The waking step; a kind that overrides it runs this first.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    WindowRef Self() { return WindowRef(this); }

private:
    bool InStack(const ScreenRef& screen) const;
    // Instantiates the template under the window; a template without a screen component raises
    // lang::NullReferenceException, leaving the instance in place.
    ScreenRef InstantiateScreen(const engine::Template& source);
    void OnScreenDestroyed(const ScreenRef& screen);

    Ui::StackHandle Handle_;
    std::unique_ptr<PresenterHelper> Helper_;
    WindowType Type_ = WindowType::Modeless;
    std::shared_ptr<Window::WindowEvent> WindowEvent_;
    std::shared_ptr<Screen::ScreenEvent> ScreenEvent_;
    std::vector<ScreenRef> _stack;
    std::vector<ScreenRef> _freeStack;
    Utilities::Commander _initializeCommander;
};

}  // namespace Dravo::URP::Window
