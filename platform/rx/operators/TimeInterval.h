#pragma once

#include "platform/rx/observables/Create.h"
#include "platform/rx/observables/TimeInterval.h"
#include "platform/rx/observers/ForwardObserver.h"
#include "platform/rx/schedulers/ScheduledDisposable.h"

namespace rx::detail {

// source           : --a----b--|
// TimeInterval()   : --{a,t1}-{b,t2}--|     each value with the seconds since the previous one
//                                           (the first: since the subscription), on the
//                                           scheduler's clock (scaled unless Unscaled)
// Subscribing without an installed FrameScheduler throws InvalidOperationException.
// Cost: one copy per value; no allocation.
template <class T>
struct TimeIntervalOp {
    static Observable<rx::TimeInterval<T>> Apply(const Observable<T>& source, TimeKind kind) {
        using R = rx::TimeInterval<T>;
        return Create<R>([source, kind](Observer<R> down) {
            const double start = RequireScheduler("TimeInterval").Now(kind);
            return source.Subscribe(Forward<T>(
                std::move(down), [kind, previous = start](const Observer<R>& d, const T& value) mutable {
                    FrameScheduler* scheduler = FrameScheduler::Current();
                    const double now = scheduler ? scheduler->Now(kind) : previous;
                    R item{value, now - previous};
                    previous = now;
                    d.OnNext(item);
                }));
        });
    }
};

}  // namespace rx::detail
