#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/rx/observables/Create.h"
#include "platform/rx/schedulers/ScheduledDisposable.h"

namespace rx {

// TimerFrame(3)  : one tick (0) and completion in the Update phase of the frame 3 frames after
//                  the one it was subscribed in (TimerFrame(0): the next Update phase run)
// NextFrame()    : one unit and completion in the Update phase of the next frame
// Subscribing without an installed FrameScheduler throws InvalidOperationException. Disposing
// cancels the scheduled work.
// Cost: one scheduled registration per subscription.
inline Observable<std::int64_t> TimerFrame(int frames) {
    return Create<std::int64_t>([frames](Observer<std::int64_t> observer) {
        auto& scheduler = detail::RequireScheduler("TimerFrame");
        const std::int64_t frame = scheduler.Clock().FrameCount + std::max(0, frames);
        return detail::CancelOnDispose(scheduler.AtFrame(frame, FramePhase::Update, [observer] {
            observer.OnNext(0);
            observer.OnCompleted();
        }));
    });
}

inline Observable<Unit> NextFrame() {
    return Create<Unit>([](Observer<Unit> observer) {
        auto& scheduler = detail::RequireScheduler("NextFrame");
        return detail::CancelOnDispose(
            scheduler.AtFrame(scheduler.Clock().FrameCount + 1, FramePhase::Update, [observer] {
                observer.OnNext(Unit{});
                observer.OnCompleted();
            }));
    });
}

}  // namespace rx
