#pragma once

#include "framework/core/event/AsyncEventBus.h"
#include "framework/core/event/EventBus.h"
#include "framework/core/sequence/Sequence.h"
#include "platform/engine/objects/Handle.h"

namespace Dravo::URP::Screen {
class ScreenPresenterBase;
}

namespace Dravo::URP::Window {

class WindowPresenterBase;

// The lifecycle buses of every window of the process. Each carries the window (or screen) it is
// about; listeners compare it with the one they care about.
class WindowTrigger {
public:
    using WindowRef = engine::Handle<WindowPresenterBase>;
    using ScreenRef = engine::Handle<Screen::ScreenPresenterBase>;

    WindowTrigger() = default;
    WindowTrigger(const WindowTrigger&) = delete;
    WindowTrigger& operator=(const WindowTrigger&) = delete;

    // When the window wakes.
    Event::AsyncEventBus<WindowRef>& Initialize() { return initialize_; }
    // On the window's first frame, once Initialize has run.
    Procedure::Sequence<WindowRef, WindowRef>& OnOpen() { return onOpen_; }
    // For every other window of a stack whose window changed its screen.
    Event::AsyncEventBus<WindowRef>& OnOpenOut() { return onOpenOut_; }
    // For the window that became the top of its stack after another left it.
    Procedure::Sequence<WindowRef, WindowRef>& OnCloseIn() { return onCloseIn_; }
    // After all its screens were force-closed.
    Event::AsyncEventBus<WindowRef>& OnForceClose() { return onForceClose_; }
    // When the window's object is destroyed.
    Event::EventBus<WindowRef>& OnDestroyed() { return onDestroyed_; }
    // When one of its stack screens begins moving or backing in.
    Event::EventBus<WindowRef>& OnScreenWillChange() { return onScreenWillChange_; }
    // When one of its stack screens has moved or backed in.
    Event::EventBus<WindowRef>& OnScreenDidChanged() { return onScreenDidChanged_; }
    // A screen of the window's stack was destroyed.
    Event::EventBus<ScreenRef>& OnScreenDestroyed() { return onScreenDestroyed_; }
    // The window's screen stack became empty.
    Event::EventBus<WindowRef>& OnScreenAllDestroyed() { return onScreenAllDestroyed_; }

private:
    Event::AsyncEventBus<WindowRef> initialize_;
    Procedure::Sequence<WindowRef, WindowRef> onOpen_;
    Event::AsyncEventBus<WindowRef> onOpenOut_;
    Procedure::Sequence<WindowRef, WindowRef> onCloseIn_;
    Event::AsyncEventBus<WindowRef> onForceClose_;
    Event::EventBus<WindowRef> onDestroyed_;
    Event::EventBus<WindowRef> onScreenWillChange_;
    Event::EventBus<WindowRef> onScreenDidChanged_;
    Event::EventBus<ScreenRef> onScreenDestroyed_;
    Event::EventBus<WindowRef> onScreenAllDestroyed_;
};

}  // namespace Dravo::URP::Window
