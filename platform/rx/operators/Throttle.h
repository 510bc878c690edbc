#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "platform/rx/observables/Create.h"
#include "platform/rx/observers/OperatorState.h"
#include "platform/rx/schedulers/ScheduledDisposable.h"

namespace rx::detail {

// source        : --1-2-3--------4-----|
// Throttle(t)   : ---------3---------4-(|)   a value passes when no newer one follows within
//                                            t seconds; the completion sends the pending value
//                                            at once; an error drops it
// Due times follow the scheduler's clock (scaled unless TimeKind::Unscaled), checked in the
// Update phase. Whether a newer value followed in time is judged by the clock, not by where in
// the frame each arrives: a value that comes when the one held is already due (a source pushed
// from a component's Update, which runs before the scheduler's timers) sends the held one first.
// So a throttle shorter than a frame passes every value of a per-frame source, one frame late.
// Subscribing without an installed FrameScheduler throws InvalidOperationException.
// Cost: per value, one copy and one scheduled registration (the previous one is cancelled).
template <class T>
struct ThrottleOp {
    struct State {
        Observer<T> down;
        double seconds = 0;
        TimeKind kind = TimeKind::Scaled;
        std::optional<T> latest;
        ScheduledWorkPtr pending;
        double due = 0;
        bool disposed = false;
        Disposable source;
        void Cancel() {
            if (pending) pending->Cancel();
            pending.reset();
        }
        void Dispose() {
            disposed = true;
            Cancel();
            source.Dispose();
        }
    };

    static Observable<T> Apply(const Observable<T>& source, double seconds, TimeKind kind) {
        return Create<T>([source, seconds, kind](Observer<T> down) {
            RequireScheduler("Throttle");
            auto state = std::make_shared<State>();
            state->down = std::move(down);
            state->seconds = seconds;
            state->kind = kind;
            auto subscription = source.Subscribe(Observer<T>::Make(
                [state](const T& value) {
                    FrameScheduler* scheduler = FrameScheduler::Current();
                    if (!scheduler) {
                        state->Cancel();
                        state->down.OnError(std::make_exception_ptr(
                            lang::InvalidOperationException("rx: Throttle lost its FrameScheduler")));
                        return;
                    }
                    const double now = scheduler->Now(state->kind);
                    // The scheduler's own slack: a timer due at this frame's time counts as due.
                    constexpr double kSlack = 1e-9;
                    if (state->pending && state->due <= now + kSlack) {
                        state->Cancel();
                        auto held = std::move(state->latest);
                        state->latest.reset();
                        if (held) state->down.OnNext(*held);
                        if (state->disposed || state->down.IsStopped()) return;
                    }
                    state->latest = value;
                    state->Cancel();
                    state->due = now + state->seconds;
                    state->pending =
                        scheduler->At(state->due, state->kind, [state] {
                            state->pending.reset();
                            auto value = std::move(state->latest);
                            state->latest.reset();
                            if (value) state->down.OnNext(*value);
                        });
                },
                [state](std::exception_ptr e) {
                    state->Cancel();
                    state->latest.reset();
                    state->down.OnError(e);
                },
                [state] {
                    state->Cancel();
                    auto value = std::move(state->latest);
                    state->latest.reset();
                    if (value) state->down.OnNext(*value);
                    state->down.OnCompleted();
                }));
            if (state->down.IsStopped())
                subscription.Dispose();
            else
                state->source = std::move(subscription);
            return DisposeWeakly(state);
        });
    }
};

}  // namespace rx::detail
