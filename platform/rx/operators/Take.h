#pragma once

#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/Empty.h"
#include "platform/rx/observers/ForwardObserver.h"

namespace rx::detail {

// source   : --1--2--3--4--|
// Take(2)  : --1--(2|)          the source's subscription is disposed at the second value
// Take(0)  : (|)                the source is not subscribed
// Cost: no allocation per value. A negative count throws ArgumentOutOfRangeException.
template <class T>
struct TakeOp {
    static Observable<T> Apply(const Observable<T>& source, int count) {
        if (count < 0) throw lang::ArgumentOutOfRangeException("rx: Take count is negative");
        if (count == 0) return Empty<T>();
        return Create<T>([source, count](Observer<T> down) {
            return source.Subscribe(
                Forward<T>(std::move(down), [left = count](const Observer<T>& d, const T& value) mutable {
                    if (left <= 0) return;
                    --left;
                    d.OnNext(value);
                    if (left == 0) d.OnCompleted();
                }));
        });
    }
};

}  // namespace rx::detail
