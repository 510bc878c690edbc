#pragma once

#include <optional>
#include <type_traits>

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/ForwardObserver.h"

namespace rx::detail {

// source          : --1--2--3--|
// Select(x * 10)  : --10-20-30-|
// Cost: no allocation per value; the selector is called once per value. A selector that throws
// ends the stream with its exception.
template <class T>
struct SelectOp {
    template <class F>
    static auto Apply(const Observable<T>& source, F selector) {
        using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
        return Create<U>([source, selector](Observer<U> down) {
            return source.Subscribe(
                Forward<T>(std::move(down), [selector](const Observer<U>& d, const T& value) mutable {
                    std::optional<U> result;
                    if (Guarded(d, [&] { result.emplace(selector(value)); })) d.OnNext(*result);
                }));
        });
    }
};

}  // namespace rx::detail
