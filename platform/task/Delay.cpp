/*
 * Turns frame counts and seconds into a ScheduledWait, which does the registering and resuming.
 */
#include "platform/task/Delay.h"

#include "platform/lang/Exceptions.h"
#include "platform/task/detail/ScheduledWait.h"

namespace task {

using detail::ScheduledWait;

Task<void> Yield(CancellationToken token) {
    co_await ScheduledWait(ScheduledWait::Kind::Frames, 1, std::move(token));
}

Task<void> DelayFrame(int frames, CancellationToken token) {
    // The body starts lazily, so a negative count throws inside the task and not at the call.
    if (frames < 0) throw lang::ArgumentOutOfRangeException("frames");
    token.ThrowIfCancellationRequested();
    if (frames == 0) co_return;
    co_await ScheduledWait(ScheduledWait::Kind::Frames, frames, std::move(token));
}

Task<void> Delay(double seconds, CancellationToken token) {
    co_await ScheduledWait(ScheduledWait::Kind::Seconds, seconds, std::move(token));
}

}  // namespace task
