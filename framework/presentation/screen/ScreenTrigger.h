#pragma once

#include "framework/core/event/AsyncEventBus.h"
#include "framework/core/event/EventBus.h"
#include "framework/core/sequence/Sequence.h"
#include "platform/engine/objects/Handle.h"

namespace Dravo::URP::Screen {

class ScreenPresenterBase;

// The lifecycle buses of every screen of the process. Each carries the screen it is about;
// receivers compare it with the screen they care about and otherwise complete at once.
class ScreenTrigger {
public:
    using ScreenRef = engine::Handle<ScreenPresenterBase>;

    ScreenTrigger() = default;
    ScreenTrigger(const ScreenTrigger&) = delete;
    ScreenTrigger& operator=(const ScreenTrigger&) = delete;

    // Published by SetupAsObservable, once per screen.
    Event::AsyncEventBus<ScreenRef>& Initialize() { return _initialize; }
    // Run when the screen's initialisation completes.
    Procedure::Sequence<ScreenRef, ScreenRef>& OnMoveIn() { return _onMoveIn; }
    // For a window's top screen, before another is pushed over it.
    Event::AsyncEventBus<ScreenRef>& OnMoveOut() { return _onMoveOut; }
    // For the screen that became top after the one above it was destroyed.
    Procedure::Sequence<ScreenRef, ScreenRef>& OnBackIn() { return _onBackIn; }
    // By CloseAsObservable.
    Event::AsyncEventBus<ScreenRef>& OnBackOut() { return _onBackOut; }
    // By ForceCloseAsObservable.
    Event::AsyncEventBus<ScreenRef>& OnForceClose() { return _onForceClose; }
    // By the scene presenter, for the top screen when the back key goes down.
    Event::EventBus<ScreenRef>& OnAndroidBack() { return _onAndroidBack; }
    // At the end of a close or force-close, before the screen's object is destroyed.
    Event::EventBus<ScreenRef>& OnDestroyed() { return _onDestroyed; }
    Event::AsyncEventBus<ScreenRef>& OnShow() { return _onShow; }
    Event::AsyncEventBus<ScreenRef>& OnClose() { return _onClose; }

private:
    Event::AsyncEventBus<ScreenRef> _initialize;
    Procedure::Sequence<ScreenRef, ScreenRef> _onMoveIn;
    Event::AsyncEventBus<ScreenRef> _onMoveOut;
    Procedure::Sequence<ScreenRef, ScreenRef> _onBackIn;
    Event::AsyncEventBus<ScreenRef> _onBackOut;
    Event::AsyncEventBus<ScreenRef> _onForceClose;
    Event::EventBus<ScreenRef> _onAndroidBack;
    Event::EventBus<ScreenRef> _onDestroyed;
    Event::AsyncEventBus<ScreenRef> _onShow;
    Event::AsyncEventBus<ScreenRef> _onClose;
};

}  // namespace Dravo::URP::Screen
