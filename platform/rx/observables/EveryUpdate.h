#pragma once

#include <cstdint>

#include "platform/rx/observables/Create.h"
#include "platform/rx/schedulers/ScheduledDisposable.h"

namespace rx {

namespace detail {

inline Observable<std::int64_t> EveryPhase(FramePhase phase, const char* who) {
    return Create<std::int64_t>([phase, who](Observer<std::int64_t> observer) {
        return CancelOnDispose(RequireScheduler(who).Every(
            phase, [observer, count = std::int64_t{0}]() mutable { observer.OnNext(count++); }));
    });
}

}  // namespace detail

// EveryUpdate()      : --0--1--2--...   one value per frame in the Update phase, counting from
//                                       0, starting with the next run of that phase
// EveryEndOfFrame()  : the same in the end-of-frame phase
// Never completes. Subscribing without an installed FrameScheduler throws
// InvalidOperationException. Disposing removes the work.
// Cost: one scheduled registration per subscription; no allocation per frame.
inline Observable<std::int64_t> EveryUpdate() {
    return detail::EveryPhase(FramePhase::Update, "EveryUpdate");
}
inline Observable<std::int64_t> EveryEndOfFrame() {
    return detail::EveryPhase(FramePhase::EndOfFrame, "EveryEndOfFrame");
}

}  // namespace rx
