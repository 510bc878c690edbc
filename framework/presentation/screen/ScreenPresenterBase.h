#pragma once

#include <memory>

#include "framework/core/event/IReadOnlySubjectProperty.h"
#include "framework/core/event/SubjectProperty.h"
#include "framework/presentation/screen/IScreen.h"
#include "framework/presentation/screen/ScreenEvent.h"
#include "framework/presentation/utilities/Commander.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Handle.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/ReadOnlyReactiveProperty.h"

namespace Dravo::URP::Screen {

// A screen: the component on the root of an instantiated screen template, living in a window.
// Its lifecycle runs on the process's one set of screen buses (ScreenTrigger):
//   wakes -> SetupAsObservable (Initialize; the gate completes) -> OnMoveIn (show; in control)
//   -> OnMoveOut when a screen is pushed over it (out of control; OnClose)
//   -> OnBackIn when that screen is destroyed (show; in control)
//   -> CloseAsObservable (OnBackOut; OnClose) or ForceCloseAsObservable (OnForceClose)
//   -> OnDestroyed -> CloseSubject -> object destroyed.
// A Free screen moves in but never moves out, backs in or publishes OnClose. A screen destroyed
// with its window runs none of the closing steps.
class ScreenPresenterBase : public engine::Component, public IScreen {
public:
    using ScreenRef = engine::Handle<ScreenPresenterBase>;

    // The handle of the StackHandleComponent on its object, added when missing (empty when the
    // object is already being destroyed and takes no new component).
    Ui::StackHandle Handle() override;
    ScreenType Type() const override { return ScreenType::Stack; }

    // For an initialised screen, a unit at once. Otherwise the call publishes Initialize for this
    // screen and returns that bus's stream, whose completion completes the gate and so starts
    // the screen's move-in. The set-up and the closes throw lang::NullReferenceException on a
    // screen that has not woken.
    rx::Observable<rx::Unit> SetupAsObservable();
    // The call turns CanControl false and publishes OnBackOut; when the returned stream
    // completes, the screen publishes OnDestroyed, fires CloseSubject and destroys its object.
    // Left unsubscribed, the screen stays where it is, out of control.
    rx::Observable<rx::Unit> CloseAsObservable() override;
    // The same with OnForceClose in place of OnBackOut.
    rx::Observable<rx::Unit> ForceCloseAsObservable() override;

    // False at creation; true when a move-in or back-in completes; false when moved out and
    // from the call of a close on.
    rx::ReadOnlyReactiveProperty<bool> CanControl() const { return _canControl; }
    rx::ReadOnlyReactiveProperty<bool> IsInitialized() const { return _initializeCommander.IsCompleted(); }
    // Fires once when the screen has closed.
    virtual const Event::IReadOnlySubjectProperty<rx::Unit>& CloseSubject() const { return _close; }
    // The Ui manager's screen buses; null before the screen wakes.
    Screen::ScreenEvent* ScreenEvent() const { return ScreenEvent_.get(); }

protected:
    ScreenPresenterBase() = default;

    // The waking step; a kind that overrides it runs this first.
    void Awake() override;

private:
    ScreenRef Self() { return ScreenRef(this); }
    ScreenTrigger& Trigger() const;
    void InitializeStep();
    void StackSetup(ScreenTrigger& trigger);
    rx::Observable<rx::Unit> Closing(Event::AsyncEventBus<ScreenRef>& bus);
    void FinishClose();

    std::shared_ptr<Screen::ScreenEvent> ScreenEvent_;
    Event::SubjectProperty<rx::Unit> _close;
    Utilities::Commander _initializeCommander;
    rx::ReactiveProperty<bool> _canControl{false};
};

}  // namespace Dravo::URP::Screen
