#pragma once

#include "platform/rx/disposables/CompositeDisposable.h"
#include "platform/rx/observables/Create.h"

namespace rx::detail {

// source          : --1--2--3--4--|
// other           : --------x--
// TakeUntil(other): --1--2--|         the first value of `other` completes; its error fails;
//                                     its completion without a value changes nothing
// Cost: no allocation per value; `other` is subscribed first, so one that gives a value
// inside Subscribe ends the stream before the source is subscribed.
template <class T>
struct TakeUntilOp {
    template <class U>
    static Observable<T> Apply(const Observable<T>& source, const Observable<U>& other) {
        return Create<T>([source, other](Observer<T> down) {
            auto untilSubscription =
                other.Subscribe(Observer<U>::Make([down](const U&) { down.OnCompleted(); },
                                                  [down](std::exception_ptr e) { down.OnError(e); }, [] {}));
            if (down.IsStopped()) return untilSubscription;
            return Combine(source.Subscribe(down), std::move(untilSubscription));
        });
    }
};

}  // namespace rx::detail
