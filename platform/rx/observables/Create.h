#pragma once

#include <utility>

#include "platform/rx/observables/Observable.h"

namespace rx {

namespace detail {

template <class T, class F>
class FunctionSource final : public SourceBase<T> {
public:
    explicit FunctionSource(F subscribe) : subscribe_(std::move(subscribe)) {}
    Disposable SubscribeCore(Observer<T> observer) override { return subscribe_(std::move(observer)); }

private:
    F subscribe_;
};

}  // namespace detail

// A cold stream from a function run once per subscription: it gets the subscriber's observer
// and returns what ends its work (rx::Disposable::Empty() when there is nothing to end).
// Calls on the observer after its end or after disposal are ignored.
template <class T, class F>
requires std::same_as<std::invoke_result_t<F&, Observer<T>>, Disposable> Observable<T> Create(F subscribe) {
    return Observable<T>(std::make_shared<detail::FunctionSource<T, F>>(std::move(subscribe)));
}

}  // namespace rx
