#pragma once

#include <optional>

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/ForwardObserver.h"

namespace rx::detail {

// source            : --1--2--3--|
// Scan(a + x)       : --1--3--6--|      the first value starts the accumulation
// Scan(10, a + x)   : --11-13-16-|
// Cost: the accumulator is called once per value (not for the first, without a seed); one
// accumulated value is kept per subscription. An accumulator that throws ends the stream.
template <class T>
struct ScanOp {
    template <class F>
    static Observable<T> Apply(const Observable<T>& source, F accumulator) {
        return Create<T>([source, accumulator](Observer<T> down) {
            return source.Subscribe(Forward<T>(
                std::move(down),
                [accumulator, acc = std::optional<T>()](const Observer<T>& d, const T& value) mutable {
                    if (!acc) {
                        acc = value;
                    } else if (!Guarded(d, [&] { acc = accumulator(*acc, value); })) {
                        return;
                    }
                    d.OnNext(*acc);
                }));
        });
    }
    template <class A, class F>
    static Observable<A> Apply(const Observable<T>& source, A seed, F accumulator) {
        return Create<A>([source, seed, accumulator](Observer<A> down) {
            return source.Subscribe(Forward<T>(
                std::move(down), [accumulator, acc = seed](const Observer<A>& d, const T& value) mutable {
                    if (Guarded(d, [&] { acc = accumulator(acc, value); })) d.OnNext(acc);
                }));
        });
    }
};

}  // namespace rx::detail
