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
    Event::AsyncEventBus<WindowRef>& Initialize() { return _initialize; }
    // On the window's first frame, once Initialize has run.
    Procedure::Sequence<WindowRef, WindowRef>& OnOpen() { return _onOpen; }
    // For every other window of a stack whose window changed its screen.
    Event::AsyncEventBus<WindowRef>& OnOpenOut() { return _onOpenOut; }
    // For the window that became the top of its stack after another left it.
    Procedure::Sequence<WindowRef, WindowRef>& OnCloseIn() { return _onCloseIn; }
    // After all its screens were force-closed.
    Event::AsyncEventBus<WindowRef>& OnForceClose() { return _onForceClose; }
    // When the window's object is destroyed.
    Event::EventBus<WindowRef>& OnDestroyed() { return _onDestroyed; }
    // When one of its stack screens begins moving or backing in.
    Event::EventBus<WindowRef>& OnScreenWillChange() { return _onScreenWillChange; }
    // When one of its stack screens has moved or backed in.
    Event::EventBus<WindowRef>& OnScreenDidChanged() { return _onScreenDidChanged; }
    // A screen of the window's stack was destroyed.
    Event::EventBus<ScreenRef>& OnScreenDestroyed() { return _onScreenDestroyed; }
    // The window's screen stack became empty.
    Event::EventBus<WindowRef>& OnScreenAllDestroyed() { return _onScreenAllDestroyed; }

private:
    Event::AsyncEventBus<WindowRef> _initialize;
    Procedure::Sequence<WindowRef, WindowRef> _onOpen;
    Event::AsyncEventBus<WindowRef> _onOpenOut;
    Procedure::Sequence<WindowRef, WindowRef> _onCloseIn;
    Event::AsyncEventBus<WindowRef> _onForceClose;
    Event::EventBus<WindowRef> _onDestroyed;
    Event::EventBus<WindowRef> _onScreenWillChange;
    Event::EventBus<WindowRef> _onScreenDidChanged;
    Event::EventBus<ScreenRef> _onScreenDestroyed;
    Event::EventBus<WindowRef> _onScreenAllDestroyed;
};

}  // namespace Dravo::URP::Window
