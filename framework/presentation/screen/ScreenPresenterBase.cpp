/*
 * Drives one screen's lifecycle over buses that all screens share, so handlers compare the
 * published handle with their own. Awake subscribes to the initialise gate, SetupAsObservable
 * completes it, and InitializeStep then registers the receivers and starts the move-in. Both
 * closing methods go through Closing, which gives up control at the call and leaves the
 * destruction to FinishClose on completion.
 */
#include "framework/presentation/screen/ScreenPresenterBase.h"

#include "framework/core/container/DiExtends.h"
#include "framework/core/extends/SceneObjectExtensions.h"
#include "framework/presentation/ui/StackHandleComponent.h"
#include "framework/presentation/ui/Ui.h"
#include "platform/engine/objects/Objects.h"
#include "platform/rx/observables/Return.h"
#include "platform/rx/operators/Do.h"

namespace Dravo::URP::Screen {

namespace {

using Extends = Utilities::Extends::SceneObjectExtensions;

ScreenPresenterBase::ScreenRef Same(const ScreenPresenterBase::ScreenRef& screen) { return screen; }

}  // namespace

Ui::StackHandle ScreenPresenterBase::Handle() {
    auto* source = Extends::AddDisallowMultipleComponent<Ui::StackHandleComponent>(gameObject());
    return source != nullptr ? source->Handle() : Ui::StackHandle();
}

void ScreenPresenterBase::Awake() {
    Extends::RemoveCloneName(gameObject());
    ScreenEvent_ = Di::DiExtends::GetManager<Ui::Ui>(*this).ScreenEvent();
    // The bus receivers are installed only when the gate completes, so a screen that is not yet
    // initialised reacts to none of these events.
    _initializeCommander
        .Subscribe(rx::Observer<rx::Unit>::Make([this](const rx::Unit&) { InitializeStep(); }))
        .AddTo(*this);
}

void ScreenPresenterBase::InitializeStep() {
    auto& trigger = ScreenEvent_->ScreenTrigger();
    const ScreenRef self = Self();
    if (Type() == ScreenType::Stack) StackSetup(trigger);

    // Control returns on Complete rather than at the start of the back-in, so the screen takes no
    // input while it is still being shown.
    trigger.OnBackIn()
        .Complete()
        .AsObservable()
        .Subscribe([this, self](const ScreenRef& screen) {
            if (screen == self) _canControl.SetValue(true);
        })
        .AddTo(*this);
    trigger.OnMoveOut()
        .Recieve([this, self](const ScreenRef& screen) {
            if (screen == self) _canControl.SetValue(false);
            // A unit that completes at once: dropping control adds no wait to the move-out.
            return rx::Return(rx::Unit{});
        })
        .AddTo(*this);
    // The receiver holds the buses by shared pointer and not through this, so it reads no member
    // of the screen.
    std::shared_ptr<Screen::ScreenEvent> events = ScreenEvent_;
    trigger.OnMoveIn()
        .After()
        .Recieve([self, events](const ScreenRef& screen) {
            if (screen != self) return rx::Return(rx::Unit{});
            return events->ScreenTrigger().OnShow().PublishAsyncAsObservable(screen);
        })
        .AddTo(*this);
    // Has to come last: the receivers above must be registered first, or this screen's own move-in
    // would pass without publishing OnShow.
    trigger.OnMoveIn()
        .ExecuteAsObservable(self, Same)
        .Subscribe([this](const rx::Unit&) { _canControl.SetValue(true); })
        .AddTo(*this);
}

// Publishes OnShow after a back-in and OnClose on a back-out or a move-out. OnForceClose is not
// wired here, so a forced close does not publish OnClose through these receivers.
void ScreenPresenterBase::StackSetup(ScreenTrigger& trigger) {
    const ScreenRef self = Self();
    std::shared_ptr<Screen::ScreenEvent> events = ScreenEvent_;
    auto show = [self, events](const ScreenRef& screen) {
        if (screen != self) return rx::Return(rx::Unit{});
        return events->ScreenTrigger().OnShow().PublishAsyncAsObservable(screen);
    };
    auto close = [self, events](const ScreenRef& screen) {
        if (screen != self) return rx::Return(rx::Unit{});
        return events->ScreenTrigger().OnClose().PublishAsyncAsObservable(screen);
    };
    trigger.OnBackIn().After().Recieve(show).AddTo(*this);
    trigger.OnBackOut().Recieve(close).AddTo(*this);
    trigger.OnMoveOut().Recieve(close).AddTo(*this);
}

rx::Observable<rx::Unit> ScreenPresenterBase::SetupAsObservable() {
    if (IsInitialized().Value()) return rx::Return(rx::Unit{});
    const ScreenRef self = Self();
    return Trigger().Initialize().PublishAsyncAsObservable(self).DoOnCompleted([self] {
        // The screen may be destroyed while Initialize receivers are still running, so it is
        // reached through its handle and skipped when gone.
        if (auto* screen = self.Get()) screen->_initializeCommander.Done();
    });
}

ScreenTrigger& ScreenPresenterBase::Trigger() const {
    if (!ScreenEvent_)
        throw lang::NullReferenceException("the screen has not woken, so it cannot reach its buses");
    return ScreenEvent_->ScreenTrigger();
}

rx::Observable<rx::Unit> ScreenPresenterBase::CloseAsObservable() { return Closing(Trigger().OnBackOut()); }

rx::Observable<rx::Unit> ScreenPresenterBase::ForceCloseAsObservable() {
    return Closing(Trigger().OnForceClose());
}

// Shared by both closes, which differ only in the bus. FinishClose is attached to the returned
// stream, so it waits until the bus's receivers have completed.
rx::Observable<rx::Unit> ScreenPresenterBase::Closing(Event::AsyncEventBus<ScreenRef>& bus) {
    _canControl.SetValue(false);
    const ScreenRef self = Self();
    return bus.PublishAsyncAsObservable(self).DoOnCompleted([self] {
        // Null when the screen was destroyed meanwhile, for instance with its window; nothing is
        // announced then.
        if (auto* screen = self.Get()) screen->FinishClose();
    });
}

void ScreenPresenterBase::FinishClose() {
    // A second close that completes after the first has nothing left to announce.
    if (gameObject().isDestroyPending()) return;
    // The order matters: OnDestroyed receivers and then CloseSubject observers are notified while
    // the screen still exists, and Destroy comes last.
    ScreenEvent_->ScreenTrigger().OnDestroyed().Publish(Self());
    _close.Observer().OnNext(rx::Unit{});
    engine::Destroy(&gameObject());
}

}  // namespace Dravo::URP::Screen
