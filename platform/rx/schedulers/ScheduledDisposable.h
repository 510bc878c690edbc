#pragma once

#include <memory>
#include <string>

#include "platform/lang/Exceptions.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/schedulers/FrameScheduler.h"

namespace rx::detail {

// A handle that cancels scheduled work.
class ScheduledDisposable final : public DisposableNode {
public:
    explicit ScheduledDisposable(ScheduledWorkPtr work) : work_(std::move(work)) {}
    void Dispose() override {
        if (work_) work_->Cancel();
    }
    bool IsDisposed() const override { return !work_ || work_->IsCancelled(); }

private:
    ScheduledWorkPtr work_;
};

inline Disposable CancelOnDispose(ScheduledWorkPtr work) {
    return Disposable(std::make_shared<ScheduledDisposable>(std::move(work)));
}

// Time and frame streams run on the installed scheduler; without one they cannot work at all.
inline FrameScheduler& RequireScheduler(const char* who) {
    FrameScheduler* scheduler = FrameScheduler::Current();
    if (!scheduler)
        throw lang::InvalidOperationException(std::string("rx: ") + who +
                                              " needs the frame loop, and no FrameScheduler is installed");
    return *scheduler;
}

}  // namespace rx::detail
