#pragma once

#include <exception>
#include <type_traits>

#include "platform/rx/observables/Create.h"

namespace rx {

// Defer(f)        : the stream f() makes, made anew at each subscription; an exception thrown by
//                   f arrives as the subscriber's error.
template <class F>
auto Defer(F factory) {
    using O = std::decay_t<std::invoke_result_t<F&>>;
    static_assert(detail::IsObservable<O>::value, "Defer needs a factory returning an Observable");
    using T = typename O::ValueType;
    return Create<T>([factory = std::move(factory)](Observer<T> observer) mutable {
        O source;
        try {
            source = factory();
        } catch (...) {
            observer.OnError(std::current_exception());
            return Disposable::Empty();
        }
        return source.Subscribe(std::move(observer));
    });
}

}  // namespace rx
