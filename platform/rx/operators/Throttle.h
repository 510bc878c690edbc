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
// Update phase. Subscribing without an installed FrameScheduler throws InvalidOperationException.
// Cost: per value, one copy and one scheduled registration (the previous one is cancelled).
template <class T>
struct ThrottleOp {
    struct State {
        Observer<T> down;
        double seconds = 0;
        TimeKind kind = TimeKind::Scaled;
        std::optional<T> latest;
        ScheduledWorkPtr pending;
        Disposable source;
        void Cancel() {
            if (pending) pending->Cancel();
            pending.reset();
        }
        void Dispose() {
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
                    state->latest = value;
                    state->Cancel();
                    FrameScheduler* scheduler = FrameScheduler::Current();
                    if (!scheduler) {
                        state->down.OnError(std::make_exception_ptr(
                            lang::InvalidOperationException("rx: Throttle lost its FrameScheduler")));
                        return;
                    }
                    state->pending =
                        scheduler->At(scheduler->Now(state->kind) + state->seconds, state->kind, [state] {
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
