#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/observers/Observer.h"

namespace rx::detail {

// The upstream observer of most operators: values go to `onNext(down, value)`, the end passes
// through to `down` unchanged.
template <class T, class U, class F>
class ForwardObserver final : public ObserverNode<T> {
public:
    ForwardObserver(Observer<U> down, F onNext) : down_(std::move(down)), onNext_(std::move(onNext)) {}
    void OnNext(const T& value) override { onNext_(down_, value); }
    void OnError(std::exception_ptr error) override { down_.OnError(std::move(error)); }
    void OnCompleted() override { down_.OnCompleted(); }

private:
    Observer<U> down_;
    F onNext_;
};

template <class T, class U, class F>
Observer<T> Forward(Observer<U> down, F onNext) {
    return Observer<T>(std::make_shared<ForwardObserver<T, U, F>>(std::move(down), std::move(onNext)));
}

// Runs a user function given to an operator; its exception becomes the error of `down`.
// Returns false when it threw.
template <class U, class F>
bool Guarded(const Observer<U>& down, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        down.OnError(std::current_exception());
        return false;
    }
}

}  // namespace rx::detail
