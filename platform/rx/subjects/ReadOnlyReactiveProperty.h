#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/rx/subjects/ReactiveProperty.h"

namespace rx {

// A read-only property: either a view of a ReactiveProperty (sharing its state, ending with
// it) or a property of its own fed by a stream (see ToReadOnlyReactiveProperty). Copies share
// one property; one fed by a stream ends when its last copy goes or when Dispose is called.
// Default-constructed it is null: reading it throws NullReferenceException.
//
//   source     : --1--1--2--|
//   property   : --1-----2--       (the source's completion leaves the property as it is)
template <class T>
class ReadOnlyReactiveProperty {
public:
    ReadOnlyReactiveProperty() = default;
    ReadOnlyReactiveProperty(const ReactiveProperty<T>& property) : core_(property.core_) {}
    explicit ReadOnlyReactiveProperty(const Observable<T>& source) requires std::default_initializable<T>
        : core_(std::make_shared<detail::PropertyCore<T>>()), owner_(std::make_shared<Owner>(core_)) {
        core_->Feed(source);
    }
    ReadOnlyReactiveProperty(const Observable<T>& source, T initial)
        : core_(std::make_shared<detail::PropertyCore<T>>(std::move(initial))),
          owner_(std::make_shared<Owner>(core_)) {
        core_->Feed(source);
    }

    const T& Value() const { return Core().Value(); }
    bool HasValue() const { return Core().HasValue(); }
    bool IsDisposed() const { return !core_ || core_->IsEnded(); }
    // Ends a property fed by a stream, for every copy; a view of a ReactiveProperty is left alone.
    void Dispose() {
        if (owner_) core_->Dispose();
    }
    // A handle that disposes this property (nothing for a view), for owners of disposables.
    Disposable AsDisposable() const {
        if (!owner_) return Disposable::Empty();
        return Disposable(std::make_shared<detail::PropertyDisposer<T>>(core_));
    }

    Observable<T> AsObservable() const { return Observable<T>(core_); }
    operator Observable<T>() const { return AsObservable(); }
    template <class... Callbacks>
    Disposable Subscribe(Callbacks&&... callbacks) const {
        return AsObservable().Subscribe(std::forward<Callbacks>(callbacks)...);
    }

private:
    struct Owner {
        explicit Owner(std::shared_ptr<detail::PropertyCore<T>> core) : core(std::move(core)) {}
        ~Owner() { core->Dispose(); }
        std::shared_ptr<detail::PropertyCore<T>> core;
    };

    detail::PropertyCore<T>& Core() const {
        if (!core_) throw lang::NullReferenceException("rx: read of a null ReadOnlyReactiveProperty");
        return *core_;
    }

    std::shared_ptr<detail::PropertyCore<T>> core_;
    std::shared_ptr<Owner> owner_;
};

}  // namespace rx
