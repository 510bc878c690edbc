#pragma once

#include <memory>
#include <optional>

#include "game/kit/panels/ContentsWindow.h"
#include "platform/engine/objects/Component.h"
#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ReactiveProperty.h"
#include "platform/rx/subjects/Subject.h"

namespace Selvora::Scripts::Ui {

// Base of every panel: a component on a template whose contents show one value of T, in a
// window of its own above the scene that blocks touches beneath it, optionally with the scenario
// engine's background blur on while it is open.
//
// Steps, in slot order (each a virtual a derived panel may override, calling the base's):
//   1. Awake             the creation step, inside the owner's Instantiate: the window
//                        (ContentsWindow), blocker on, blur untouched.
//   2. Start             the start step, after the owner's code has returned and before the
//                        first frame: the blur switched by CanBgBlur, then ShowValueContents
//                        subscribed to ValueProperty (its current value at once).
//   3. ShowValueContents the display hook; empty here.
// Dismiss (not virtual): blur off, blocker off, OnDismissAsObservable emits and completes, the
// window and the panel are destroyed 0.01 s later. A second Dismiss is harmless.
//
// Owners set ValueProperty (plain, or set-and-force-notify to push an equal value again) and
// what the derived panel offers before the start step, then subscribe to its streams; observers
// are told in the order they subscribed.
template <class T>
class ContentsBase : public engine::Component {
public:
    rx::ReactiveProperty<T> ValueProperty{T{}};

    rx::Observable<rx::Unit> OnDismissAsObservable() const { return onDismiss_.AsObservable(); }

    void Dismiss() {
        if (window_) window_->Release();
        onDismiss_.OnNext();
        onDismiss_.OnCompleted();
        if (window_) window_->DestroyLater();
    }

    // Set by the template; true unless it says otherwise.
    void SetCanBgBlur(bool canBgBlur) { _canBgBlur = canBgBlur; }
    bool CanBgBlur() const { return _canBgBlur; }
    // Null for a panel whose creation step opened none.
    ContentsWindow* Window() const { return window_.get(); }

protected:
    ContentsBase() = default;

    void Awake() override { window_ = std::make_unique<ContentsWindow>(gameObject()); }
    void Start() override {
        if (window_) window_->SetBlur(_canBgBlur);
        ValueProperty.Subscribe([this](const T& value) { ShowValueContents(value); }).AddTo(*this);
    }
    virtual void ShowValueContents(const T& value) { (void)value; }

private:
    bool _canBgBlur = true;
    std::unique_ptr<ContentsWindow> window_;
    rx::Subject<rx::Unit> onDismiss_;
};

}  // namespace Selvora::Scripts::Ui
