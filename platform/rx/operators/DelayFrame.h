#pragma once

#include <algorithm>

#include "platform/rx/operators/Delay.h"

namespace rx::detail {

// source          : --1--2--|          (frames)
// DelayFrame(2)   : ------1--2--|      each value and the completion in the Update phase of the
//                                      frame `n` frames after the one it arrived in
// Subscribing without an installed FrameScheduler throws InvalidOperationException.
// Cost: per value, one copy and one scheduled registration.
template <class T>
struct DelayFrameOp {
    static Observable<T> Apply(const Observable<T>& source, int frames) {
        return Create<T>([source, frames](Observer<T> down) {
            RequireScheduler("DelayFrame");
            return DelayState<T>::Run(
                source, std::move(down),
                [frames](const std::shared_ptr<DelayState<T>>& state,
                         FrameScheduler::Action action) -> ScheduledWorkPtr {
                    FrameScheduler* scheduler = FrameScheduler::Current();
                    if (!scheduler) {
                        state->Fail(std::make_exception_ptr(
                            lang::InvalidOperationException("rx: DelayFrame lost its FrameScheduler")));
                        return nullptr;
                    }
                    return scheduler->AtFrame(scheduler->Clock().FrameCount + std::max(0, frames),
                                              FramePhase::Update, std::move(action));
                });
        });
    }
};

}  // namespace rx::detail
