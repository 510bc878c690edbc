#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/OperatorState.h"
#include "platform/rx/schedulers/ScheduledDisposable.h"

namespace rx {

namespace detail {

struct PeriodicTimer {
    Observer<std::int64_t> observer;
    TimeKind kind = TimeKind::Scaled;
    double first = 0;  // due time of tick 0
    double period = 0;
    std::int64_t ticks = 0;
    ScheduledWorkPtr pending;
    void Dispose() {
        if (pending) pending->Cancel();
    }
};

inline void ScheduleTick(const std::shared_ptr<PeriodicTimer>& timer) {
    // Due times are computed from the start, not summed, so long runs do not drift.
    const double due = timer->first + static_cast<double>(timer->ticks) * timer->period;
    timer->pending = RequireScheduler("Timer").At(due, timer->kind, [timer] {
        timer->observer.OnNext(timer->ticks++);
        if (!timer->observer.IsStopped()) ScheduleTick(timer);
    });
}

}  // namespace detail

// Timer(0.5)          : ----(0|)            one tick, in the Update phase of the first frame
//                                           whose clock has reached subscription time + 0.5 s
// Timer(0.5, 0.2)     : ----0--1--2--...    then one every 0.2 s, caught up within a frame
// Interval(0.2)       : --0--1--2--...      = Timer(0.2, 0.2)
// Ticks count from 0. Scaled game time unless TimeKind::Unscaled is given. Subscribing without
// an installed FrameScheduler throws InvalidOperationException; a period of 0 or less throws
// ArgumentOutOfRangeException. Disposing cancels the scheduled work.
// Cost: one scheduled registration at a time per subscription; one allocation per tick.
inline Observable<std::int64_t> Timer(double dueSeconds, TimeKind kind = TimeKind::Scaled) {
    return Create<std::int64_t>([dueSeconds, kind](Observer<std::int64_t> observer) {
        auto& scheduler = detail::RequireScheduler("Timer");
        const double due = scheduler.Now(kind) + std::max(0.0, dueSeconds);
        return detail::CancelOnDispose(scheduler.At(due, kind, [observer] {
            observer.OnNext(0);
            observer.OnCompleted();
        }));
    });
}

inline Observable<std::int64_t> Timer(double dueSeconds, double periodSeconds,
                                      TimeKind kind = TimeKind::Scaled) {
    if (!(periodSeconds > 0)) throw lang::ArgumentOutOfRangeException("rx: Timer period must be positive");
    return Create<std::int64_t>([dueSeconds, periodSeconds, kind](Observer<std::int64_t> observer) {
        auto& scheduler = detail::RequireScheduler("Timer");
        auto timer = std::make_shared<detail::PeriodicTimer>();
        timer->observer = std::move(observer);
        timer->kind = kind;
        timer->first = scheduler.Now(kind) + std::max(0.0, dueSeconds);
        timer->period = periodSeconds;
        detail::ScheduleTick(timer);
        return detail::DisposeWeakly(timer);
    });
}

inline Observable<std::int64_t> Interval(double periodSeconds, TimeKind kind = TimeKind::Scaled) {
    return Timer(periodSeconds, periodSeconds, kind);
}

}  // namespace rx
