#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ObserverList.h"

namespace rx::detail {

template <class T>
bool PropertyEquals(const T& a, const T& b) {
    if constexpr (std::equality_comparable<T>)
        return a == b;
    else
        return false;
}

// The state behind ReactiveProperty and ReadOnlyReactiveProperty: the value, whether there is
// one yet, and the subscribers. It may be fed by a source stream, which it holds only through
// its subscription (the feed holds the state weakly), so no cycle keeps either alive.
template <class T>
class PropertyCore final : public SourceBase<T>, public std::enable_shared_from_this<PropertyCore<T>> {
public:
    PropertyCore() requires std::default_initializable<T> : value_() {}
    explicit PropertyCore(T initial) : value_(std::move(initial)), hasValue_(true) {}

    const T& Value() const { return value_; }
    bool HasValue() const { return hasValue_; }
    bool IsEnded() const { return ended_; }
    bool HasObservers() const { return !observers_.Empty(); }

    void Set(T value) {
        if (hasValue_ && PropertyEquals(value_, value)) return;
        Force(std::move(value));
    }
    void Force(T value) {
        value_ = value;
        hasValue_ = true;
        // Deliver the local copy: a handler may set the property again while this runs.
        if (!ended_) observers_.OnNext(value);
    }

    Disposable SubscribeCore(Observer<T> observer) override {
        if (ended_) {
            if (error_)
                observer.OnError(error_);
            else
                observer.OnCompleted();
            return Disposable::Empty();
        }
        const void* identity = observer.Identity();
        observers_.Add(observer);
        auto registration =
            Disposable(std::make_shared<ListRegistration<PropertyCore>>(this->weak_from_this(), identity));
        if (hasValue_) {
            T current = value_;
            observer.OnNext(current);
        }
        return registration;
    }
    void Unsubscribe(const void* identity) { observers_.Remove(identity); }

    void Dispose() {
        if (ended_) return;
        ended_ = true;
        auto source = std::move(source_);
        source.Dispose();
        if (auto list = observers_.Take())
            for (const auto& observer : *list) observer.OnCompleted();
    }
    void Fail(std::exception_ptr error) {
        if (ended_) return;
        ended_ = true;
        error_ = error;
        auto source = std::move(source_);
        source.Dispose();
        if (auto list = observers_.Take())
            for (const auto& observer : *list) observer.OnError(error);
    }

    // Values of `source` set the property (equal ones notify nobody); its error ends the
    // property with that error; its completion leaves the property as it is.
    void Feed(const Observable<T>& source) {
        std::weak_ptr<PropertyCore> weak = this->weak_from_this();
        auto subscription = source.Subscribe(Observer<T>::Make(
            [weak](const T& value) {
                if (auto core = weak.lock()) core->Set(value);
            },
            [weak](std::exception_ptr error) {
                if (auto core = weak.lock()) core->Fail(std::move(error));
            },
            [] {}));
        if (ended_)
            subscription.Dispose();
        else
            source_ = std::move(subscription);
    }

private:
    T value_;
    bool hasValue_ = false;
    bool ended_ = false;
    std::exception_ptr error_;
    ObserverList<T> observers_;
    Disposable source_;
};

template <class T>
class PropertyDisposer final : public DisposableNode {
public:
    explicit PropertyDisposer(std::weak_ptr<PropertyCore<T>> core) : core_(std::move(core)) {}
    void Dispose() override {
        if (auto core = core_.lock()) core->Dispose();
        core_.reset();
    }
    bool IsDisposed() const override {
        auto core = core_.lock();
        return !core || core->IsEnded();
    }

private:
    std::weak_ptr<PropertyCore<T>> core_;
};

}  // namespace rx::detail
