#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ObserverList.h"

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
class Subject {
public:
    Subject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}
    ~Subject() {
        if (core_) core_->Kill();
    }
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&& other) noexcept {
        if (this != &other) {
            if (core_) core_->Kill();
            core_ = std::move(other.core_);
        }
        return *this;
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        if (core_) core_->OnNext(value);
    }
    void OnNext() requires std::same_as<T, Unit> { OnNext(Unit{}); }
    void OnError(std::exception_ptr error) {
        if (core_) core_->OnError(std::move(error));
    }
    void OnCompleted() {
        if (core_) core_->OnCompleted();
    }
    bool HasObservers() const { return core_ && core_->HasObservers(); }
    bool IsStopped() const { return !core_ || core_->IsStopped(); }

    Observable<T> AsObservable() const { return Observable<T>(core_); }
    operator Observable<T>() const { return AsObservable(); }
    // The subject as a subscriber of another stream.
    Observer<T> AsObserver() const { return Observer<T>(core_); }
    operator Observer<T>() const { return AsObserver(); }

    template <class... Callbacks>
    Disposable Subscribe(Callbacks&&... callbacks) const {
        return AsObservable().Subscribe(std::forward<Callbacks>(callbacks)...);
    }

private:
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace rx
