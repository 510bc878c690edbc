#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ObserverList.h"

namespace rx {

namespace detail {

template <class T>
class AsyncSubjectCore final : public ObserverNode<T>,
                               public SourceBase<T>,
                               public std::enable_shared_from_this<AsyncSubjectCore<T>> {
public:
    void OnNext(const T& value) override {
        if (!stopped_ && !dead_) last_ = value;
    }
    void OnError(std::exception_ptr error) override {
        if (stopped_ || dead_) return;
        stopped_ = true;
        error_ = error;
        last_.reset();
        if (auto list = observers_.Take())
            for (const auto& observer : *list) observer.OnError(error);
    }
    void OnCompleted() override {
        if (stopped_ || dead_) return;
        stopped_ = true;
        if (auto list = observers_.Take())
            for (const auto& observer : *list) Replay(observer);
    }
    bool IsStopped() const override { return stopped_ || dead_; }

    Disposable SubscribeCore(Observer<T> observer) override {
        if (stopped_) {
            Replay(observer);
            return Disposable::Empty();
        }
        if (dead_) return Disposable::Empty();
        const void* identity = observer.Identity();
        observers_.Add(std::move(observer));
        return Disposable(
            std::make_shared<ListRegistration<AsyncSubjectCore>>(this->weak_from_this(), identity));
    }
    void Unsubscribe(const void* identity) { observers_.Remove(identity); }
    bool HasObservers() const { return !stopped_ && !dead_ && !observers_.Empty(); }
    bool HasValue() const { return stopped_ && !error_ && last_.has_value(); }
    const std::optional<T>& Last() const { return last_; }

    void Kill() {
        dead_ = true;
        if (auto list = observers_.Take())
            for (const auto& observer : *list) observer.Abandon();
    }

private:
    void Replay(const Observer<T>& observer) const {
        if (error_) {
            observer.OnError(error_);
            return;
        }
        if (last_) observer.OnNext(*last_);
        observer.OnCompleted();
    }

    ObserverList<T> observers_;
    std::optional<T> last_;
    std::exception_ptr error_;
    bool stopped_ = false;
    bool dead_ = false;
};

}  // namespace detail

// The last value, sent with the completion, to current and later subscribers alike; an error
// likewise. Nothing is delivered before the completion.
//
//   subject   : --1--2--|
//   early sub : --------(2|)
//   late sub  :            (2|)   (subscribed after the end)
template <class T>
class AsyncSubject {
public:
    AsyncSubject() : core_(std::make_shared<detail::AsyncSubjectCore<T>>()) {}
    ~AsyncSubject() {
        if (core_) core_->Kill();
    }
    AsyncSubject(AsyncSubject&&) noexcept = default;
    AsyncSubject& operator=(AsyncSubject&& other) noexcept {
        if (this != &other) {
            if (core_) core_->Kill();
            core_ = std::move(other.core_);
        }
        return *this;
    }
    AsyncSubject(const AsyncSubject&) = delete;
    AsyncSubject& operator=(const AsyncSubject&) = delete;

    void OnNext(const T& value) {
        if (core_) core_->OnNext(value);
    }
    void OnError(std::exception_ptr error) {
        if (core_) core_->OnError(std::move(error));
    }
    void OnCompleted() {
        if (core_) core_->OnCompleted();
    }
    bool HasObservers() const { return core_ && core_->HasObservers(); }
    bool IsCompleted() const { return core_ && core_->IsStopped(); }

    Observable<T> AsObservable() const { return Observable<T>(core_); }
    operator Observable<T>() const { return AsObservable(); }
    Observer<T> AsObserver() const { return Observer<T>(core_); }
    operator Observer<T>() const { return AsObserver(); }

    template <class... Callbacks>
    Disposable Subscribe(Callbacks&&... callbacks) const {
        return AsObservable().Subscribe(std::forward<Callbacks>(callbacks)...);
    }

private:
    std::shared_ptr<detail::AsyncSubjectCore<T>> core_;
};

}  // namespace rx
