#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ObserverList.h"
#include "platform/rx/subjects/SubjectHandle.h"

namespace rx {

namespace detail {

template <class T>
class SubjectCore final : public ObserverNode<T>,
                          public SourceBase<T>,
                          public std::enable_shared_from_this<SubjectCore<T>> {
public:
    void OnNext(const T& value) override {
        if (!stopped_ && !dead_) observers_.OnNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (stopped_ || dead_) return;
        stopped_ = true;
        error_ = error;
        if (auto list = observers_.Take())
            for (const auto& observer : *list) observer.OnError(error);
    }
    void OnCompleted() override {
        if (stopped_ || dead_) return;
        stopped_ = true;
        if (auto list = observers_.Take())
            for (const auto& observer : *list) observer.OnCompleted();
    }
    bool IsStopped() const override { return stopped_ || dead_; }

    Disposable SubscribeCore(Observer<T> observer) override {
        if (stopped_) {
            if (error_)
                observer.OnError(error_);
            else
                observer.OnCompleted();
            return Disposable::Empty();
        }
        if (dead_) return Disposable::Empty();
        const void* identity = observer.Identity();
        observers_.Add(std::move(observer));
        return Disposable(std::make_shared<ListRegistration<SubjectCore>>(this->weak_from_this(), identity));
    }
    void Unsubscribe(const void* identity) { observers_.Remove(identity); }

    bool HasObservers() const { return !stopped_ && !dead_ && !observers_.Empty(); }

    // The owning Subject is gone: its subscribers are let go without a notification, and later
    // subscribers are let go at once, as nobody can publish any more. One that had ended still
    // tells its end.
    void Kill() {
        dead_ = true;
        if (auto list = observers_.Take())
            for (const auto& observer : *list) observer.Abandon();
    }

private:
    ObserverList<T> observers_;
    std::exception_ptr error_;
    bool stopped_ = false;
    bool dead_ = false;
};

}  // namespace detail

// Hot stream that its owner drives: no replay, synchronous delivery in subscription order.
// An error or a completion ends it, for current subscribers and, at once, for later ones.
// Destroying the Subject lets its subscribers go silently (no completion). The streams it hands
// out share its state and stay valid after it is gone.
//
//   subject   : --1--2--3--|
//   early sub :   1--2--3--|
//   late sub  :        3--|       (subscribed after 2)
//
// Cost: one delivery is one virtual call per subscriber, no allocation.
template <class T>
class Subject : public detail::SubjectHandle<T, detail::SubjectCore<T>> {
    using Base = detail::SubjectHandle<T, detail::SubjectCore<T>>;

public:
    using Base::OnNext;
    void OnNext() requires std::same_as<T, Unit> { OnNext(Unit{}); }
    bool IsStopped() const { return !Base::HasCore() || Base::CoreStopped(); }
};

}  // namespace rx
