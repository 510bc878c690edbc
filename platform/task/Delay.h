#pragma once

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

// Waits on the frame loop, resumed from the running rx::FrameScheduler. Like every task they
// start when awaited, so the wait counts from there. Awaiting one with no scheduler installed
// throws lang::InvalidOperationException; canceling the token ends the wait at once with
// lang::OperationCanceledException, and an already canceled token ends it before it waits.
namespace task {

// Resumes in the Update phase of the next frame.
Task<void> Yield(CancellationToken token = {});

// Resumes in the Update phase `frames` frames after the current one; 0 goes on at once.
// Throws lang::ArgumentOutOfRangeException for a negative count.
Task<void> DelayFrame(int frames, CancellationToken token = {});

// Resumes in the first Update phase whose scaled game time has reached now + `seconds`; a time
// scale of 0 holds it. Timers catch up the same way as the scheduler's: see rx::FrameScheduler.
Task<void> Delay(double seconds, CancellationToken token = {});

}  // namespace task
