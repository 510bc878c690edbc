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
    Event::AsyncEventBus<ScreenRef>& Initialize() { return initialize_; }
    // Run when the screen's initialisation completes.
    Procedure::Sequence<ScreenRef, ScreenRef>& OnMoveIn() { return onMoveIn_; }
    // For a window's top screen, before another is pushed over it.
    Event::AsyncEventBus<ScreenRef>& OnMoveOut() { return onMoveOut_; }
    // For the screen that became top after the one above it was destroyed.
    Procedure::Sequence<ScreenRef, ScreenRef>& OnBackIn() { return onBackIn_; }
    // By CloseAsObservable.
    Event::AsyncEventBus<ScreenRef>& OnBackOut() { return onBackOut_; }
    // By ForceCloseAsObservable.
    Event::AsyncEventBus<ScreenRef>& OnForceClose() { return onForceClose_; }
    // By the scene presenter, for the top screen when the back key goes down.
    Event::EventBus<ScreenRef>& OnAndroidBack() { return onAndroidBack_; }
    // At the end of a close or force-close, before the screen's object is destroyed.
    Event::EventBus<ScreenRef>& OnDestroyed() { return onDestroyed_; }
    Event::AsyncEventBus<ScreenRef>& OnShow() { return onShow_; }
    Event::AsyncEventBus<ScreenRef>& OnClose() { return onClose_; }

private:
    Event::AsyncEventBus<ScreenRef> initialize_;
    Procedure::Sequence<ScreenRef, ScreenRef> onMoveIn_;
    Event::AsyncEventBus<ScreenRef> onMoveOut_;
    Procedure::Sequence<ScreenRef, ScreenRef> onBackIn_;
    Event::AsyncEventBus<ScreenRef> onBackOut_;
    Event::AsyncEventBus<ScreenRef> onForceClose_;
    Event::EventBus<ScreenRef> onAndroidBack_;
    Event::EventBus<ScreenRef> onDestroyed_;
    Event::AsyncEventBus<ScreenRef> onShow_;
    Event::AsyncEventBus<ScreenRef> onClose_;
};

}  // namespace Dravo::URP::Screen
