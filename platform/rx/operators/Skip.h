/*
 * Drops a fixed number of leading values with a countdown held in the forwarding callback, so
 * every subscription starts its own count.
 */
#pragma once

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/ForwardObserver.h"

namespace rx::detail {

// source   : --1--2--3--4--|
// Skip(2)  : --------3--4--|
// Cost: no allocation per value. A negative count throws ArgumentOutOfRangeException.
template <class T>
struct SkipOp {
    static Observable<T> Apply(const Observable<T>& source, int count) {
        if (count < 0) throw lang::ArgumentOutOfRangeException("rx: Skip count is negative");
        return Create<T>([source, count](Observer<T> down) {
            return source.Subscribe(
                Forward<T>(std::move(down), [left = count](const Observer<T>& d, const T& value) mutable {
                    // With count 2 the first two values take left from 2 to 1 to 0 and return; the
                    // third finds 0 and passes.
                    if (left > 0) {
                        --left;
                        return;
                    }
                    d.OnNext(value);
                }));
        });
    }
};

}  // namespace rx::detail
