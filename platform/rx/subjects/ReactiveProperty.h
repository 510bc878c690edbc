#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/rx/subjects/PropertyCore.h"

namespace rx {

template <class T>
class ReadOnlyReactiveProperty;

// A value that tells its changes. Each new subscriber first gets the current value, then every
// change; setting a value equal to the current one notifies nobody (SetValueAndForceNotify
// does). Made without an initial value it has none until the first set: subscribers get nothing
// before it, and that first set notifies even when it equals T{}. Disposing it, or destroying
// it, completes its subscribers; it then keeps its last value and notifies nobody.
// A const ReactiveProperty& is the read-only face; ReadOnlyReactiveProperty is one to keep.
//
//   SetValue      : 1--1--2--2--3
//   subscriber    : 1-----2-----3      (subscribed when the value was 1)
//
// Cost: a set compares once and copies the value once; a notification is one virtual call per
// subscriber.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() requires std::default_initializable<T>
        : core_(std::make_shared<detail::PropertyCore<T>>()) {}
    explicit ReactiveProperty(T initial)
        : core_(std::make_shared<detail::PropertyCore<T>>(std::move(initial))) {}
    ~ReactiveProperty() {
        if (core_) core_->Dispose();
    }
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ReactiveProperty& operator=(ReactiveProperty&& other) noexcept {
        if (this != &other) {
            auto old = std::move(core_);
            core_ = std::move(other.core_);
            if (old) old->Dispose();
        }
        return *this;
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return Core().Value(); }
    bool HasValue() const { return Core().HasValue(); }
    void SetValue(T value) { Core().Set(std::move(value)); }
    void SetValueAndForceNotify(T value) { Core().Force(std::move(value)); }

    void Dispose() {
        if (core_) core_->Dispose();
    }
    bool IsDisposed() const { return !core_ || core_->IsEnded(); }
    bool HasObservers() const { return core_ && core_->HasObservers(); }

    Observable<T> AsObservable() const { return Observable<T>(core_); }
    operator Observable<T>() const { return AsObservable(); }
    template <class... Callbacks>
    Disposable Subscribe(Callbacks&&... callbacks) const {
        return AsObservable().Subscribe(std::forward<Callbacks>(callbacks)...);
    }
    // A handle that disposes this property, for owners that collect disposables.
    Disposable AsDisposable() const {
        return Disposable(std::make_shared<detail::PropertyDisposer<T>>(core_));
    }

    // A property fed by `source` (see Observable::ToReactiveProperty).
    static ReactiveProperty FromSource(const Observable<T>& source) requires std::default_initializable<T> {
        ReactiveProperty property;
        property.core_->Feed(source);
        return property;
    }
    static ReactiveProperty FromSource(const Observable<T>& source, T initial) {
        ReactiveProperty property(std::move(initial));
        property.core_->Feed(source);
        return property;
    }

private:
    friend class ReadOnlyReactiveProperty<T>;

    detail::PropertyCore<T>& Core() const {
        if (!core_) throw lang::ObjectDisposedException("rx: ReactiveProperty was moved from");
        return *core_;
    }

    std::shared_ptr<detail::PropertyCore<T>> core_;
};

}  // namespace rx
