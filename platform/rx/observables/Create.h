#pragma once

#include <concepts>
#include <type_traits>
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

template <class F, class T>
concept SubscribeFunction = std::same_as<std::invoke_result_t<F&, Observer<T>>, Disposable>;

}  // namespace detail

// A cold stream from a function run once per subscription: it gets the subscriber's observer
// and returns what ends its work (rx::Disposable::Empty() when there is nothing to end).
// Calls on the observer after its end or after disposal are ignored. The source keeps the
// subscription alive by keeping a copy of the observer; once it has dropped every copy without
// ending it, the subscription ends silently. Cleanups run at disposal (and Finally actions)
// must not throw: they may run inside destructors.
template <class T, detail::SubscribeFunction<T> F>
Observable<T> Create(F subscribe) {
    return Observable<T>(std::make_shared<detail::FunctionSource<T, F>>(std::move(subscribe)));
}

}  // namespace rx
