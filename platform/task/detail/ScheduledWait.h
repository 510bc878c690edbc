/*
 * Suspends a task until the frame scheduler or a canceled token resumes it. await_suspend hands
 * both of them a closure sharing one Resumption, and whichever fires first writes outcome_ and
 * resumes the frame. The closures own the Resumption and through it the frame, while the awaiter,
 * living in that frame, keeps only a weak reference to it, so the two do not own each other.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

#include "platform/lang/Exceptions.h"
#include "platform/rx/schedulers/FrameScheduler.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenRegistration.h"
#include "platform/task/detail/Resumption.h"
#include "platform/task/detail/TaskPromise.h"

namespace task::detail {

// Waits for a frame-loop registration: a frame's Update phase or a point of scaled time.
class ScheduledWait {
public:
    enum class Kind { Frames, Seconds };
    enum class Outcome { Waiting, Due, Canceled };

    ScheduledWait(Kind kind, double amount, CancellationToken token)
        : kind_(kind), amount_(amount), token_(std::move(token)) {}
    ScheduledWait(const ScheduledWait&) = delete;
    ScheduledWait& operator=(const ScheduledWait&) = delete;
    // With the resumption gone, everything that held it has let go, the scheduled action included
    // (this may run inside that action's release): nothing is left to cancel, and canceling
    // would reenter the release.
    ~ScheduledWait() {
        // Locked before Dispose, which can drop the token closure's reference to the resumption.
        auto resumption = resumption_.lock();
        registration_.Dispose();
        if (!resumption) return;
        if (work_) work_->Cancel();
        resumption->Detach();
    }

    bool await_ready() {
        if (token_.IsCancellationRequested()) {
            outcome_ = Outcome::Canceled;
            return true;
        }
        return false;
    }

    template <TaskPromise P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
        rx::FrameScheduler* scheduler = rx::FrameScheduler::Current();
        // Thrown before anything is registered, this surfaces at the co_await in the waiting task.
        if (scheduler == nullptr) throw lang::InvalidOperationException("No frame loop is running.");
        auto resumption = std::make_shared<Resumption<Outcome>>(awaiting.promise().Frame(), &outcome_);
        resumption_ = resumption;
        auto due = [resumption] {
            // Resuming can destroy the awaiter and this closure with it; the local copy keeps the
            // resumption alive until Fire returns.
            auto keep = resumption;
            keep->Fire(Outcome::Due);
        };
        if (kind_ == Kind::Frames) {
            // With FrameCount at 100 and an amount of 1, the target is frame 101.
            const auto frame = scheduler->Clock().FrameCount + static_cast<std::int64_t>(amount_);
            work_ = scheduler->AtFrame(frame, rx::FramePhase::Update, std::move(due));
        } else {
            work_ = scheduler->At(scheduler->Now(rx::TimeKind::Scaled) + amount_, rx::TimeKind::Scaled,
                                  std::move(due));
        }
        registration_ = token_.Register([resumption] {
            auto keep = resumption;
            keep->Fire(Outcome::Canceled);
        });
        // False when an outcome arrived during set-up; the coroutine then goes straight on to
        // await_resume.
        return resumption->Suspend();
    }

    void await_resume() const {
        if (outcome_ == Outcome::Canceled) throw lang::OperationCanceledException();
    }

private:
    Kind kind_;
    double amount_;
    CancellationToken token_;
    Outcome outcome_ = Outcome::Waiting;
    rx::ScheduledWorkPtr work_;
    CancellationTokenRegistration registration_;
    std::weak_ptr<Resumption<Outcome>> resumption_;
};

}  // namespace task::detail
