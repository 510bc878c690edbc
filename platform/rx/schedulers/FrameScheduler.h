#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/rx/schedulers/TimeKind.h"

// The main-thread scheduler behind every time- or frame-based stream. The engine owns one,
// installs it as Current for as long as it runs, sets its clock at the start of each frame and
// runs its phases at fixed points of the frame:
//   BeginFrame(clock); [Update of components]; RunPhase(Update); [LateUpdate of components];
//   RunPhase(LateUpdate); RunPhase(EndOfFrame); [deferred destroys]
//   Update phase     : every-frame work, then frame-counted work, then timers due by now
//                      (scaled ones, then unscaled ones)
//   LateUpdate phase : every-frame work, then frame-counted work
//   EndOfFrame phase : every-frame work, then frame-counted work
// Timers catch up: a timer whose due time has passed fires in the first Update phase at or after
// it, and work it schedules that is already due (a 5 ms period in a 16 ms frame) fires in the
// same pass, in due-time order, so counts follow the clock exactly, never the frame rate: a
// 5 ms period fires 200 times in the frames of one second, three or four times in each.
// Work registered during a phase for that same phase waits for its next run, except timers,
// which fire in the pass that finds them due.
namespace rx {

enum class FramePhase { Update, LateUpdate, EndOfFrame };

struct FrameClock {
    std::int64_t FrameCount = 0;
    double Time = 0;               // scaled game time, seconds
    double UnscaledTime = 0;       // real time since start-up, seconds
    double DeltaTime = 0;          // scaled delta of this frame
    double UnscaledDeltaTime = 0;  // unscaled delta of this frame
};

class FrameScheduler;

// A cancellable registration. Cancel is idempotent; the work never runs after it, and what the
// work holds is released at once (or as soon as the run under way returns).
class ScheduledWork {
public:
    explicit ScheduledWork(std::function<void()> action) : action_(std::move(action)) {}
    void Cancel() {
        cancelled_ = true;
        if (!running_) Release();
    }
    bool IsCancelled() const { return cancelled_; }

private:
    friend class FrameScheduler;
    // Releasing what the action holds may end subscriptions that cancel this very work again:
    // the action is out of the member before it is destroyed.
    void Release() {
        auto action = std::move(action_);
        action_ = nullptr;
    }

    std::function<void()> action_;
    bool cancelled_ = false;
    bool running_ = false;
};
using ScheduledWorkPtr = std::shared_ptr<ScheduledWork>;

class FrameScheduler {
public:
    using Action = std::function<void()>;

    FrameScheduler() = default;
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;
    // Cancels whatever is still pending, so nothing it holds outlives the scheduler.
    ~FrameScheduler();

    // The scheduler of the running engine; null when none is installed.
    static FrameScheduler* Current();

    // Installs a scheduler as Current for the lifetime of this object (restores the previous one).
    class Installation {
    public:
        explicit Installation(FrameScheduler& scheduler);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        FrameScheduler* previous_;
    };

    const FrameClock& Clock() const { return clock_; }
    double Now(TimeKind kind) const { return kind == TimeKind::Scaled ? clock_.Time : clock_.UnscaledTime; }

    // Engine side.
    void BeginFrame(const FrameClock& clock) { clock_ = clock; }
    void RunPhase(FramePhase phase);

    // Runs every frame in the phase, starting with the next run of that phase.
    ScheduledWorkPtr Every(FramePhase phase, Action action);
    // Runs once in the Update phase of the first frame whose clock has reached `due`.
    ScheduledWorkPtr At(double due, TimeKind kind, Action action);
    // Runs once in the given phase of frame `frame` (or the next run of that phase if it has passed).
    ScheduledWorkPtr AtFrame(std::int64_t frame, FramePhase phase, Action action);

    // Pending registrations, for tests and leak checks.
    std::size_t PendingCount() const;

    // What happens to an error thrown by a piece of work (a stream callback with no error handler
    // rethrows from inside one): given to the handler, and the phase goes on with the next work.
    // Without a handler the error leaves RunPhase. The engine logs them.
    using FailureHandler = std::function<void(std::exception_ptr)>;
    void SetFailureHandler(FailureHandler handler) { failureHandler_ = std::move(handler); }

private:
    struct TimedKey {
        double Due;
        std::uint64_t Sequence;
        bool operator<(const TimedKey& o) const { return Due != o.Due ? Due < o.Due : Sequence < o.Sequence; }
    };
    struct FrameKey {
        std::int64_t Frame;
        std::uint64_t Sequence;
        bool operator<(const FrameKey& o) const {
            return Frame != o.Frame ? Frame < o.Frame : Sequence < o.Sequence;
        }
    };

    void Run(ScheduledWork& work, bool once);
    void RunEvery(FramePhase phase);
    void RunFrameWork(FramePhase phase);
    void RunTimers(TimeKind kind);

    FrameClock clock_;
    std::uint64_t sequence_ = 0;
    std::vector<ScheduledWorkPtr> every_[3];
    std::map<FrameKey, ScheduledWorkPtr> frames_[3];
    std::map<TimedKey, ScheduledWorkPtr> timers_[2];
    FailureHandler failureHandler_;
};

}  // namespace rx
