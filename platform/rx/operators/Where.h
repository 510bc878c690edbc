#pragma once

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/ForwardObserver.h"

namespace rx::detail {

// source          : --1--2--3--4-|
// Where(x%2==0)   : -----2-----4-|
// Cost: no allocation per value; the predicate is called once per value. A predicate that
// throws ends the stream with its exception.
template <class T>
struct WhereOp {
    template <class P>
    static Observable<T> Apply(const Observable<T>& source, P predicate) {
        return Create<T>([source, predicate](Observer<T> down) {
            return source.Subscribe(
                Forward<T>(std::move(down), [predicate](const Observer<T>& d, const T& value) mutable {
                    bool pass = false;
                    if (Guarded(d, [&] { pass = predicate(value); }) && pass) d.OnNext(value);
                }));
        });
    }
};

}  // namespace rx::detail
