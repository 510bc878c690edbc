#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/observables/Observable.h"

namespace rx::detail {

// What the owner of a subject holds: a movable, non-copyable handle on its shared core. The
// streams and observers it hands out share the core and stay valid after the handle is gone;
// destroying or overwriting the handle kills the core (its subscribers go silently).
template <class T, class Core>
class SubjectHandle {
public:
    SubjectHandle() : core_(std::make_shared<Core>()) {}
    ~SubjectHandle() {
        if (core_) core_->Kill();
    }
    SubjectHandle(SubjectHandle&&) noexcept = default;
    SubjectHandle& operator=(SubjectHandle&& other) noexcept {
        if (this != &other) {
            if (core_) core_->Kill();
            core_ = std::move(other.core_);
        }
        return *this;
    }
    SubjectHandle(const SubjectHandle&) = delete;
    SubjectHandle& operator=(const SubjectHandle&) = delete;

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

    Observable<T> AsObservable() const { return Observable<T>(core_); }
    operator Observable<T>() const { return AsObservable(); }
    // The subject as a subscriber of another stream.
    Observer<T> AsObserver() const { return Observer<T>(core_); }
    operator Observer<T>() const { return AsObserver(); }

    template <class... Callbacks>
    Disposable Subscribe(Callbacks&&... callbacks) const {
        return AsObservable().Subscribe(std::forward<Callbacks>(callbacks)...);
    }

protected:
    bool HasCore() const { return core_ != nullptr; }
    bool CoreStopped() const { return core_ && core_->IsStopped(); }

private:
    std::shared_ptr<Core> core_;
};

}  // namespace rx::detail
