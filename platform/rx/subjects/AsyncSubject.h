/*
 * Holds back a stream's values and hands over the latest one when the stream completes. Each
 * OnNext overwrites the stored value; OnCompleted or OnError marks the core stopped, takes the
 * observer list and notifies it, and SubscribeCore gives the same ending to whoever arrives
 * afterwards. Kill is the other way out: the core goes dead and its observers are abandoned with
 * no ending sent.
 */
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/ObserverList.h"
#include "platform/rx/subjects/SubjectHandle.h"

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
        // Set before the delivery, so a handler that subscribes here gets the replay at once
        // rather than joining a list already taken.
        stopped_ = true;
        if (auto list = observers_.Take())
            for (const auto& observer : *list) Replay(observer);
    }
    bool IsStopped() const override { return stopped_ || dead_; }

    Disposable SubscribeCore(Observer<T> observer) override {
        // Tested before dead_: a core that ended and was then killed still replays its ending,
        // while one killed first hands back an empty handle and sends nothing.
        if (stopped_) {
            Replay(observer);
            return Disposable::Empty();
        }
        if (dead_) return Disposable::Empty();
        // Read before observer is moved into the list; the registration later finds the entry by
        // it.
        const void* identity = observer.Identity();
        observers_.Add(std::move(observer));
        return Disposable(
            std::make_shared<ListRegistration<AsyncSubjectCore>>(this->weak_from_this(), identity));
    }
    void Unsubscribe(const void* identity) { observers_.Remove(identity); }
    bool HasObservers() const { return !stopped_ && !dead_ && !observers_.Empty(); }
    // Turns true only with completion, whereas Last() shows the stored value earlier too.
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
class AsyncSubject : public detail::SubjectHandle<T, detail::AsyncSubjectCore<T>> {
    using Base = detail::SubjectHandle<T, detail::AsyncSubjectCore<T>>;

public:
    bool IsCompleted() const { return Base::CoreStopped(); }
};

}  // namespace rx
