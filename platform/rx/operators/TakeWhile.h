#pragma once

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/ForwardObserver.h"

namespace rx::detail {

// source           : --1--2--5--1--|
// TakeWhile(x < 3) : --1--2--|         completes at the first value that fails
// Cost: no allocation per value; the predicate is called once per value until it fails.
template <class T>
struct TakeWhileOp {
    template <class P>
    static Observable<T> Apply(const Observable<T>& source, P predicate) {
        return Create<T>([source, predicate](Observer<T> down) {
            return source.Subscribe(
                Forward<T>(std::move(down), [predicate](const Observer<T>& d, const T& value) mutable {
                    bool pass = false;
                    if (!Guarded(d, [&] { pass = predicate(value); })) return;
                    if (pass)
                        d.OnNext(value);
                    else
                        d.OnCompleted();
                }));
        });
    }
};

}  // namespace rx::detail
